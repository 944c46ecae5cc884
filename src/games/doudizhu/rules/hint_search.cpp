// The hints of the local hand against the play to beat. Each step appends its plays from the dearest to the cheapest
// and the whole list is reversed at the end, so the player sees the cheapest play of the same type first, then the
// bombs from the lowest, then the rocket. The list is a helpful choice, not every play that would win.
#include <algorithm>
#include <utility>

#include "games/doudizhu/rules/tip_help.h"
#include "games/shedding/rules/rank_counts.h"

namespace DDZ {

namespace {

CardStruct Without(const CardStruct& structure, const std::vector<int>& values) {
  CardStruct rest;
  for (const CardDef& def : structure) {
    if (std::find(values.begin(), values.end(), def.value) == values.end()) {
      rest.push_back(def);
    }
  }
  return rest;
}

// The lowest k values held at least `minCount` times, by count first, then by value; `out` holds just them.
bool PickWings(int k, const CardStruct& structure, int minCount, std::vector<int>& out) {
  std::vector<int> wings;
  if (!shedding::PickLowest(k, shedding::ReadCounts(structure, &CardDef::value), minCount, shedding::kAnyCount,
                            wings)) {
    return false;
  }
  out = std::move(wings);
  return true;
}

// Runs of `length` consecutive values, at most an ace and above `low`, that the hand holds `width` times.
std::vector<std::vector<int>> Runs(const CardStruct& hand, int width, int length, int low) {
  return shedding::RunWindows(shedding::ReadCounts(hand, &CardDef::value), width, shedding::kAnyCount, length, low,
                              kValueAce);
}

bool HoldsAtLeast(const CardStruct& structure, int count) {
  return std::any_of(structure.begin(), structure.end(), [count](const CardDef& def) { return def.count >= count; });
}

}  // namespace

void CTipHelp::CalcTip(const Cards& cards) {
  hand_ = cards;
  tipIndex_ = 0;
  tips_.clear();
  if (pushType_ == kTypeRocket) {
    return;
  }
  CardStruct hand;
  GetCardStruct(hand_, hand);
  TipRocket();
  if (pushType_ != kTypeBomb) {
    TipAllBoom(hand);
  }
  switch (pushType_) {
    case kTypeSingle:
      TipSingle(hand);
      break;
    case kTypePair:
      TipPair(hand);
      break;
    case kTypeThree:
      TipThree(hand);
      break;
    case kTypeThreeOne:
      TipThreeOne(hand);
      break;
    case kTypeThreePair:
      TipThreePair(hand);
      break;
    case kTypeStraight:
      TipOneLine(hand);
      break;
    case kTypePairStraight:
      TipDoubleLine(hand);
      break;
    case kTypePlane:
      TipPlane(hand);
      break;
    case kTypePlaneWing:
      TipPlanWing(hand);
      break;
    case kTypeFourTwo:
      TipFourTwo(hand);
      break;
    case kTypeBomb:
      TipBomb(hand);
      break;
    default:
      break;
  }
  ReverseTipCard();
}

bool CTipHelp::Tip(Cards& out) {
  if (tips_.empty()) {
    return false;
  }
  if (tipIndex_ < 0 || tipIndex_ >= static_cast<int>(tips_.size())) {
    tipIndex_ = 0;
  }
  out = tips_[tipIndex_];
  tipIndex_ = (tipIndex_ + 1) % static_cast<int>(tips_.size());
  return true;
}

void CTipHelp::TipRocket() {
  if (IsHaveRocket()) {
    tips_.push_back({kSmallJoker, kBigJoker});
  }
}

void CTipHelp::TipAllBoom(const CardStruct& hand) {
  for (const CardDef& def : hand) {
    if (def.count == 4) {
      AppendValues({def.value}, 4, tips_.emplace_back());
    }
  }
}

void CTipHelp::TipSingle(const CardStruct& hand) {
  const bool rocket = IsHaveRocket();
  for (int count = 4; count >= 1; --count) {
    for (const CardDef& def : hand) {
      if (def.count == count && def.value > pushKey_ && !(rocket && def.value == kValueJoker)) {
        AppendValues({def.value}, 1, tips_.emplace_back());
      }
    }
  }
  // Against a joker only the big joker wins.
  if (pushKey_ == kValueJoker) {
    for (std::uint8_t card : hand_) {
      if (card == kBigJoker) {
        AppendValues({kValueJoker}, 1, tips_.emplace_back());
      }
    }
  }
}

void CTipHelp::TipPair(const CardStruct& hand) {
  for (int count = 4; count >= 2; --count) {
    for (const CardDef& def : hand) {
      if (def.count == count && def.value > pushKey_ && def.value != kValueJoker) {
        AppendValues({def.value}, 2, tips_.emplace_back());
      }
    }
  }
}

void CTipHelp::TipThree(const CardStruct& hand) {
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      if (def.count == count && def.value > pushKey_) {
        AppendValues({def.value}, 3, tips_.emplace_back());
      }
    }
  }
}

void CTipHelp::TipBomb(const CardStruct& hand) {
  for (const CardDef& def : hand) {
    if (def.count == 4 && def.value > pushKey_) {
      AppendValues({def.value}, 4, tips_.emplace_back());
    }
  }
}

void CTipHelp::TipOneLine(const CardStruct& hand) {
  TipLine(hand, 1);
}

void CTipHelp::TipDoubleLine(const CardStruct& hand) {
  TipLine(hand, 2);
}

void CTipHelp::TipPlane(const CardStruct& hand) {
  TipLine(hand, 3);
}

void CTipHelp::TipLine(const CardStruct& hand, int width) {
  const int length = static_cast<int>(pushCard_.size()) / width;
  const auto low = static_cast<std::uint8_t>(pushKey_ + 1 - length);
  for (const std::vector<int>& window : Runs(hand, width, length, low)) {
    AppendValues(window, width, tips_.emplace_back());
  }
}

void CTipHelp::TipThreeOne(const CardStruct& hand) {
  if (!HoldsAtLeast(hand, 3)) {
    return;
  }
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      std::vector<int> wing;
      if (def.count == count && def.value > pushKey_ && GetSmallOne(1, Without(hand, {def.value}), wing)) {
        Cards& tip = tips_.emplace_back();
        AppendValues({def.value}, 3, tip);
        AppendValues(wing, 1, tip);
      }
    }
  }
}

void CTipHelp::TipThreePair(const CardStruct& hand) {
  if (!HoldsAtLeast(hand, 3)) {
    return;
  }
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      if (def.count != count || def.value <= pushKey_ || def.value == kValueJoker) {
        continue;
      }
      // Pairs by count, then from the lowest value; appended from the dearest so that the cheapest comes first.
      std::vector<int> pairs;
      for (int pairCount = 2; pairCount <= 4; ++pairCount) {
        for (auto it = hand.rbegin(); it != hand.rend(); ++it) {
          if (it->count == pairCount && it->value != def.value && it->value != kValueJoker) {
            pairs.push_back(it->value);
          }
        }
      }
      for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        Cards& tip = tips_.emplace_back();
        AppendValues({def.value}, 3, tip);
        AppendValues({*it}, 2, tip);
      }
    }
  }
}

void CTipHelp::TipPlanWing(const CardStruct& hand) {
  const int total = static_cast<int>(pushCard_.size());
  const bool singleWings = total % 4 == 0;
  const int length = singleWings ? total / 4 : total / 5;
  const auto low = static_cast<std::uint8_t>(pushKey_ + 1 - length);
  for (const std::vector<int>& window : Runs(hand, 3, length, low)) {
    std::vector<int> excluded = window;
    if (!singleWings) {
      excluded.push_back(kValueJoker);
    }
    std::vector<int> wings;
    const CardStruct rest = Without(hand, excluded);
    if (singleWings ? GetSmallOne(length, rest, wings) : GetSmallPair(length, rest, wings)) {
      Cards& tip = tips_.emplace_back();
      AppendValues(window, 3, tip);
      AppendValues(wings, singleWings ? 1 : 2, tip);
    }
  }
}

void CTipHelp::TipFourTwo(const CardStruct& hand) {
  if (!HoldsAtLeast(hand, 4)) {
    return;
  }
  const bool singles = pushCard_.size() == 6;
  for (const CardDef& def : hand) {
    if (def.count != 4 || def.value <= pushKey_) {
      continue;
    }
    std::vector<int> wings;
    const CardStruct rest = Without(hand, {def.value});
    if (singles ? GetSmallOne(2, rest, wings) : GetSmallPair(2, rest, wings)) {
      Cards& tip = tips_.emplace_back();
      AppendValues({def.value}, 4, tip);
      AppendValues(wings, singles ? 1 : 2, tip);
    }
  }
}

void CTipHelp::ReverseTipCard() {
  std::reverse(tips_.begin(), tips_.end());
}

void CTipHelp::AppendValues(const std::vector<int>& values, int n, Cards& out) const {
  for (int value : values) {
    GetCardsByValue(value, n, out);
  }
}

bool CTipHelp::GetSmallOne(int k, const CardStruct& structure, std::vector<int>& out) {
  return PickWings(k, structure, 1, out);
}

bool CTipHelp::GetSmallPair(int k, const CardStruct& structure, std::vector<int>& out) {
  return PickWings(k, structure, 2, out);
}

}  // namespace DDZ
