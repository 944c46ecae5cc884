// The hint search: every answer of the hand to the play to beat, made from the highest rank down and then reversed,
// so that the player is offered the cheapest answers first and the bombs and the rocket last.
#include <algorithm>

#include "games/run_fast/rules/tip_help.h"
#include "games/shedding/rules/rank_counts.h"

namespace PaoDeKuai {

namespace {

bool HasCount(const CardStruct& structure, int low, int high) {
  return std::any_of(structure.begin(), structure.end(),
                     [low, high](const CardDef& def) { return def.count >= low && def.count <= high; });
}

CardStruct Without(const CardStruct& structure, const std::vector<int>& ranks) {
  CardStruct left;
  for (const CardDef& def : structure) {
    if (std::find(ranks.begin(), ranks.end(), def.rank) == ranks.end()) {
      left.push_back(def);
    }
  }
  return left;
}

}  // namespace

bool CTipHelp::GetSmallOne(int n, const CardStruct& structure, std::vector<int>& out) {
  return shedding::PickLowest(n, shedding::ReadCounts(structure, &CardDef::rank), 1, 4, out);
}

bool CTipHelp::GetSmallPair(int n, const CardStruct& structure, std::vector<int>& out) {
  return shedding::PickLowest(n, shedding::ReadCounts(structure, &CardDef::rank), 2, 4, out);
}

void CTipHelp::CalcTip(const Cards& cards) {
  BeginTips(cards);
  CardStruct hand;
  GetCardStruct(hand_, hand);
  const shedding::RankCounts counts = shedding::ReadCounts(hand, &CardDef::rank);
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
    case kTypeThreeTwo:
      TipThreeTwo(hand);
      break;
    case kTypeThreePair:
      TipThreePair(hand);
      break;
    case kTypeStraight:
      TipLine(counts, 1, 4);
      break;
    case kTypePairStraight:
      TipLine(counts, 2, 4);
      break;
    case kTypeTripleStraight:
      TipLine(counts, 3, 4);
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
  if (!HasCount(hand, 3, 4)) {
    return;
  }
  const bool rocket = IsHaveRocket();
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      if (def.count != count || def.rank <= pushKey_ || (def.rank == kRankJoker && rocket)) {
        continue;
      }
      std::vector<int> wings;
      if (GetSmallOne(1, Without(hand, {def.rank}), wings)) {
        Cards tip;
        GetCardsByValue(def.rank, 3, tip);
        AppendRanks(wings, 1, tip);
        tips_.push_back(tip);
      }
    }
  }
}

void CTipHelp::TipThreeTwo(const CardStruct& hand) {
  if (HasCount(hand, 3, 4)) {
    const bool rocket = IsHaveRocket();
    for (int count = 4; count >= 3; --count) {
      for (const CardDef& def : hand) {
        if (def.count != count || def.rank <= pushKey_ || (def.rank == kRankJoker && rocket)) {
          continue;
        }
        std::vector<int> wings;
        if (GetSmallOne(2, Without(hand, {def.rank}), wings)) {
          Cards tip;
          GetCardsByValue(def.rank, 3, tip);
          AppendRanks(wings, 1, tip);
          tips_.push_back(tip);
        }
      }
    }
  }
  // Nothing with two singles: a three with a pair answers as well.
  if (tips_.empty()) {
    TipThreePair(hand);
  }
}

void CTipHelp::TipThreePair(const CardStruct& hand) {
  if (!HasCount(hand, 3, 4)) {
    return;
  }
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      if (def.count != count || def.rank <= pushKey_ || def.rank >= kRankJoker) {
        continue;
      }
      const CardStruct rest = Without(hand, {def.rank, kRankJoker});
      const auto held =
          static_cast<int>(std::count_if(rest.begin(), rest.end(), [](const CardDef& d) { return d.count >= 2; }));
      std::vector<int> wings;
      GetSmallPair(held, rest, wings);
      for (auto wing = wings.rbegin(); wing != wings.rend(); ++wing) {
        Cards tip;
        GetCardsByValue(def.rank, 3, tip);
        GetCardsByValue(*wing, 2, tip);
        tips_.push_back(tip);
      }
    }
  }
}

void CTipHelp::TipPlanWing(const CardStruct& hand) {
  const int total = static_cast<int>(pushCard_.size());
  const bool pairWings = total % 4 != 0;
  const int n = pairWings ? total / 5 : total / 4;
  for (const auto& window :
       shedding::RunWindows(shedding::ReadCounts(hand, &CardDef::rank), 3, 4, n, pushKey_ - n + 1, kRankAce)) {
    const CardStruct rest = Without(hand, window);
    Cards tip;
    AppendRanks(window, 3, tip);
    std::vector<int> wings;
    if (pairWings && GetSmallPair(n, rest, wings)) {
      AppendRanks(wings, 2, tip);
    } else if (!pairWings && GetSmallOne(n, rest, wings)) {
      AppendRanks(wings, 1, tip);
    } else if (pairWings) {
      // No pairs enough: 2n low cards of other ranks, at most two of a rank (one joker), make the wings as well.
      int need = 2 * n;
      for (auto def = rest.rbegin(); def != rest.rend() && need > 0; ++def) {
        const int take = std::min({need, static_cast<int>(def->count), def->rank == kRankJoker ? 1 : 2});
        GetCardsByValue(def->rank, take, tip);
        need -= take;
      }
      if (need > 0) {
        continue;
      }
    } else {
      continue;
    }
    tips_.push_back(tip);
  }
}

void CTipHelp::TipFourTwo(const CardStruct& hand) {
  if (!HasCount(hand, 4, 4)) {
    return;
  }
  const bool singles = pushCard_.size() == 6;
  for (const CardDef& def : hand) {
    if (def.count != 4 || def.rank <= pushKey_) {
      continue;
    }
    const CardStruct rest = Without(hand, {def.rank});
    std::vector<int> wings;
    const bool found = singles ? GetSmallOne(2, rest, wings) : GetSmallPair(2, rest, wings);
    if (found) {
      Cards tip;
      GetCardsByValue(def.rank, 4, tip);
      AppendRanks(wings, singles ? 1 : 2, tip);
      tips_.push_back(tip);
    }
  }
}

}  // namespace PaoDeKuai
