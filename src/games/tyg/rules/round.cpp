/*
 * Pure arithmetic and text for a round, with no state between calls. DealCase reduces the dice
 * byte to a starting point; HandOfSprite and SpritesOfHand both build on it and are inverses, so a
 * change to one must be made in the other. Stakes are indexed by door from 0 and then by chair,
 * while hands count the doors from 1.
 */
#include "games/tyg/rules/round.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace TYG {

namespace {

constexpr std::array<int, kChipKinds> kChipValues = {100, 500, 1000, 5000, 10000, 100000};
constexpr std::size_t kNameBytes = 12;
constexpr long long kTenThousandFrom = 100000;

}  // namespace

int ChipValue(int chipId) {
  if (chipId < 1 || chipId > kChipKinds) {
    return 0;
  }
  return kChipValues[static_cast<std::size_t>(chipId - 1)];
}

int DealCase(int dice) {
  // Dice byte 0x53 holds 3 and 5: 8 mod 4 is case 0, so dealing starts at hand 3 and sprite 1 goes
  // to the banker.
  return ((dice & 0x0F) + ((dice >> 4) & 0x0F)) % 4;
}

int HandOfSprite(int dice, int sprite) {
  const int start = (DealCase(dice) + 3) % 4;
  return (start + sprite) % kHands;
}

std::array<int, 2> SpritesOfHand(int dice, int hand) {
  const int start = (DealCase(dice) + 3) % 4;
  // The remainder of a negative number is negative in C++, hence the added kHands: hand 0 with
  // start 3 gives -3, then 1, so sprites 1 and 5.
  const int first = ((hand - start) % kHands + kHands) % kHands;
  return {first, first + kHands};
}

std::vector<int> ChipsForTotal(int total) {
  std::vector<int> chips;
  int rest = total;
  for (int id = kChipKinds; id >= 1; --id) {
    // 6650 gives ids 4, 3, 2, 1 and drops the last 50.
    while (rest >= ChipValue(id) && chips.size() < kMostDoorChips) {
      chips.push_back(id);
      rest -= ChipValue(id);
    }
  }
  return chips;
}

long long ChairResult(const Stakes& stakes, const std::vector<int>& outcomes, int chair) {
  if (!IsChair(chair)) {
    return 0;
  }
  long long result = 0;
  for (int door = 0; door < kDoors; ++door) {
    const long long stake = stakes[static_cast<std::size_t>(door)][static_cast<std::size_t>(chair)];
    // A door missing from a short outcomes list counts as lost.
    const bool won = door < static_cast<int>(outcomes.size()) && outcomes[static_cast<std::size_t>(door)] == 1;
    result += won ? stake : -stake;
  }
  return result;
}

int AddBet(int amount, int value) {
  // The sum is formed in long long, because an int sum could overflow before the clamp sees it.
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(amount) + value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

bool HasStake(const Stakes& stakes, int chair) {
  if (!IsChair(chair)) {
    return false;
  }
  for (const auto& door : stakes) {
    if (door[static_cast<std::size_t>(chair)] != 0) {
      return true;
    }
  }
  return false;
}

double LimitPercent(long long total, long long bankerGold) {
  if (bankerGold <= 0) {
    return 0;
  }
  return static_cast<double>(total) / static_cast<double>(bankerGold) * 100.0;
}

std::string SeatGoldText(long long gold) {
  char text[32];
  if (gold < kTenThousandFrom) {
    std::snprintf(text, sizeof text, "%lld", gold);
  } else {
    // Whole division drops the rest: 123456 shows as 12万.
    std::snprintf(text, sizeof text, "%lld万", gold / 10000);
  }
  return text;
}

std::string ShortName(const std::string& name) {
  if (name.size() <= kNameBytes) {
    return name;
  }
  std::size_t cut = kNameBytes;
  // Back over continuation bytes to the first byte of the character that would be split.
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) {
    --cut;
  }
  return name.substr(0, cut) + "...";
}

}  // namespace TYG
