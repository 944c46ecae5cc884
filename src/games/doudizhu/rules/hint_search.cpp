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

bool HoldsAtLeast(const CardStruct& structure, int count) {
  return std::any_of(structure.begin(), structure.end(), [count](const CardDef& def) { return def.count >= count; });
}

}  // namespace

void CTipHelp::CalcTip(const Cards& cards) {
  BeginTips(cards);
  if (pushType_ == kTypeRocket) {
    return;
  }
  CardStruct hand;
  GetCardStruct(hand_, hand);
  const shedding::RankCounts counts = shedding::ReadCounts(hand, &CardDef::value);
  TipRocket();
  if (pushType_ != kTypeBomb) {
    TipAllBoom(counts);
  }
  switch (pushType_) {
    case kTypeSingle:
      TipSingle(counts);
      break;
    case kTypePair:
      TipPair(counts);
      break;
    case kTypeThree:
      TipThree(counts);
      break;
    case kTypeThreeOne:
      TipThreeOne(hand);
      break;
    case kTypeThreePair:
      TipThreePair(hand);
      break;
    case kTypeStraight:
      TipLine(counts, 1, shedding::kAnyCount);
      break;
    case kTypePairStraight:
      TipLine(counts, 2, shedding::kAnyCount);
      break;
    case kTypePlane:
      TipLine(counts, 3, shedding::kAnyCount);
      break;
    case kTypePlaneWing:
      TipPlanWing(hand);
      break;
    case kTypeFourTwo:
      TipFourTwo(hand);
      break;
    case kTypeBomb:
      TipBomb(counts);
      break;
    default:
      break;
  }
  ReverseTipCard();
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
        AppendRanks({def.value}, 3, tip);
        AppendRanks(wing, 1, tip);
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
        AppendRanks({def.value}, 3, tip);
        AppendRanks({*it}, 2, tip);
      }
    }
  }
}

void CTipHelp::TipPlanWing(const CardStruct& hand) {
  const int total = static_cast<int>(pushCard_.size());
  const bool singleWings = total % 4 == 0;
  const int length = singleWings ? total / 4 : total / 5;
  const auto low = static_cast<std::uint8_t>(pushKey_ + 1 - length);
  for (const std::vector<int>& window : shedding::RunWindows(shedding::ReadCounts(hand, &CardDef::value), 3,
                                                             shedding::kAnyCount, length, low, kValueAce)) {
    std::vector<int> excluded = window;
    if (!singleWings) {
      excluded.push_back(kValueJoker);
    }
    std::vector<int> wings;
    const CardStruct rest = Without(hand, excluded);
    if (singleWings ? GetSmallOne(length, rest, wings) : GetSmallPair(length, rest, wings)) {
      Cards& tip = tips_.emplace_back();
      AppendRanks(window, 3, tip);
      AppendRanks(wings, singleWings ? 1 : 2, tip);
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
      AppendRanks({def.value}, 4, tip);
      AppendRanks(wings, singles ? 1 : 2, tip);
    }
  }
}

bool CTipHelp::GetSmallOne(int k, const CardStruct& structure, std::vector<int>& out) {
  return PickWings(k, structure, 1, out);
}

bool CTipHelp::GetSmallPair(int k, const CardStruct& structure, std::vector<int>& out) {
  return PickWings(k, structure, 2, out);
}

}  // namespace DDZ
