#include "games/pin_san_zhang/rules/betting.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PSANZHANG {

namespace {

constexpr std::array<int, kRaiseChoices> kBlindRaises = {3, 5, 8, 10};
constexpr int kLookedFactor = 2;
constexpr int kMaxLookedRatio = 20;
constexpr int kMaxBlindRatio = 10;
constexpr int kTurnSeconds = 12;
constexpr std::array<float, 5> kPointerAngles = {0, -71, -98, -262, -289};

}  // namespace

int Ratio(int amount, int unit) {
  if (unit == 0) {
    return 0;
  }
  // The lowest int over a unit of -1 lies one past the int range: worked out wide and kept within it.
  const long long ratio = static_cast<long long>(amount) / unit;
  return static_cast<int>(std::min<long long>(ratio, std::numeric_limits<int>::max()));
}

int CallAmount(int last, bool lastLooked, bool looked, int unit) {
  int amount = 0;
  if (lastLooked) {
    amount = looked ? last : last / kLookedFactor;
  } else {
    amount = looked ? kLookedFactor * last : last;
  }
  return amount < unit ? unit : amount;
}

int RaiseAmount(int index, bool looked, int unit) {
  if (index < 0 || index >= kRaiseChoices) {
    return 0;
  }
  return kBlindRaises[static_cast<std::size_t>(index)] * (looked ? kLookedFactor : 1) * unit;
}

bool RaiseBarred(int last, bool lastLooked, int unit) {
  const int f = Ratio(last, unit);
  return f == kMaxLookedRatio || (f == kMaxBlindRatio && !lastLooked);
}

int BarredRaiseChips(int last, bool lastLooked, int unit) {
  const int f = Ratio(last, unit);
  const int factor = lastLooked ? kLookedFactor : 1;
  for (int i = kRaiseChoices - 1; i > 0; --i) {
    if (f == kBlindRaises[static_cast<std::size_t>(i - 1)] * factor) {
      return i;
    }
  }
  return 0;
}

int AmountAfterLooking(int last, bool lastLooked, int unit) {
  if (lastLooked) {
    return last;
  }
  const int doubled = kLookedFactor * last;
  const int cap = kMaxLookedRatio * unit;
  return doubled < cap ? doubled : cap;
}

Chip ChipOfBet(int amount, int unit, bool ante) {
  if (ante) {
    return Chip::kAnte;
  }
  switch (Ratio(amount, unit)) {
    case 3:
    case 6:
      return Chip::kFive;
    case 5:
      return Chip::kTen;
    case 8:
    case 16:
      return Chip::kFifteen;
    case 10:
    case 20:
      return Chip::kTwenty;
    default:
      return Chip::kAnte;
  }
}

std::vector<RestoredChip> RestoredChips(int total, int unit) {
  std::vector<RestoredChip> chips;
  // No honest pot holds more chips than fifteen rounds of the largest bet, an ante chip each; a restored total of a
  // few units each past that (a server's billions on a unit of one) would lay hundreds of millions of chips.
  constexpr int kMostChips = kMaxRounds * kMaxLookedRatio + 1;
  const int count = std::min(Ratio(total, unit), kMostChips);
  constexpr int kAbove = 99;
  constexpr int kFiveFrom = 500;
  constexpr int kOneBelow = 300;
  // Worked out wide: five units of a unit near the int range's top lie past it, and so does what remains after them.
  const auto worth = [unit](int units) {
    return static_cast<int>(std::min<long long>(static_cast<long long>(units) * unit, std::numeric_limits<int>::max()));
  };
  long long remaining = total;
  while (static_cast<int>(chips.size()) < count && remaining > kAbove) {
    RestoredChip chip{Chip::kAnte, unit};
    if (!chips.empty()) {
      if (remaining >= kFiveFrom) {
        chip = {Chip::kTen, worth(5)};
      } else if (remaining >= kOneBelow) {
        chip = {Chip::kFive, worth(3)};
      }
    }
    remaining -= chip.worth;
    chips.push_back(chip);
  }
  return chips;
}

float PointerAngle(int view) {
  if (view < 0 || view >= static_cast<int>(kPointerAngles.size())) {
    return 0;
  }
  return kPointerAngles[static_cast<std::size_t>(view)];
}

float PointerWithinTurn(float current) {
  return current <= -360 ? std::fmod(current, 360.0f) : current;
}

float PointerTurn(float current, int view) {
  const float target = PointerAngle(view);
  const float c = PointerWithinTurn(current);
  float d = target == 0 ? -(c + 360) : target - c;
  if (d > 0) {
    d -= 360;
  }
  return d;
}

int TimerPercent(int seconds) {
  // Worked out wide and kept within an int: the seconds are the server's.
  const long long percent = static_cast<long long>(seconds) * 100 / kTurnSeconds;
  return static_cast<int>(
      std::clamp<long long>(percent, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace PSANZHANG
