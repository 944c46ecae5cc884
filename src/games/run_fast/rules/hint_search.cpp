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

// Runs of `length` ranks one apart, at most an ace and above `low`, each held `width` to four times.
std::vector<std::vector<int>> Runs(const CardStruct& hand, int width, int length, int low) {
  return shedding::RunWindows(shedding::ReadCounts(hand, &CardDef::rank), width, 4, length, low, kRankAce);
}

}  // namespace

bool CTipHelp::GetSmallOne(int n, const CardStruct& structure, std::vector<int>& out) {
  return shedding::PickLowest(n, shedding::ReadCounts(structure, &CardDef::rank), 1, 4, out);
}

bool CTipHelp::GetSmallPair(int n, const CardStruct& structure, std::vector<int>& out) {
  return shedding::PickLowest(n, shedding::ReadCounts(structure, &CardDef::rank), 2, 4, out);
}

void CTipHelp::AppendRanks(const std::vector<int>& ranks, int n, Cards& out) const {
  for (const int rank : ranks) {
    GetCardsByValue(rank, n, out);
  }
}

void CTipHelp::CalcTip(const Cards& cards) {
  hand_ = cards;
  tips_.clear();
  tipIndex_ = 0;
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
    case kTypeThreeTwo:
      TipThreeTwo(hand);
      break;
    case kTypeThreePair:
      TipThreePair(hand);
      break;
    case kTypeStraight:
      TipLine(hand, 1);
      break;
    case kTypePairStraight:
      TipLine(hand, 2);
      break;
    case kTypeTripleStraight:
      TipLine(hand, 3);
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
  if (tipIndex_ >= tips_.size()) {
    tipIndex_ = 0;
  }
  out = tips_[tipIndex_];
  tipIndex_ = (tipIndex_ + 1) % tips_.size();
  return true;
}

void CTipHelp::ReverseTipCard() {
  std::reverse(tips_.begin(), tips_.end());
}

void CTipHelp::TipRocket() {
  if (IsHaveRocket()) {
    tips_.push_back({kSmallJoker, kBigJoker});
  }
}

void CTipHelp::TipAllBoom(const CardStruct& hand) {
  for (const CardDef& def : hand) {
    if (def.count == 4) {
      Cards tip;
      GetCardsByValue(def.rank, 4, tip);
      tips_.push_back(tip);
    }
  }
}

void CTipHelp::TipBomb(const CardStruct& hand) {
  for (const CardDef& def : hand) {
    if (def.count == 4 && def.rank > pushKey_) {
      Cards tip;
      GetCardsByValue(def.rank, 4, tip);
      tips_.push_back(tip);
    }
  }
}

void CTipHelp::TipSingle(const CardStruct& hand) {
  const bool rocket = IsHaveRocket();
  for (int count = 4; count >= 1; --count) {
    for (const CardDef& def : hand) {
      if (def.count == count && def.rank > pushKey_ && (def.rank != kRankJoker || !rocket)) {
        Cards tip;
        GetCardsByValue(def.rank, 1, tip);
        tips_.push_back(tip);
      }
    }
  }
  if (pushKey_ == kRankJoker) {
    for (const std::uint8_t card : hand_) {
      if (card == kBigJoker) {
        Cards tip;
        GetCardsByValue(kRankJoker, 1, tip);
        tips_.push_back(tip);
      }
    }
  }
}

void CTipHelp::TipPair(const CardStruct& hand) {
  for (int count = 4; count >= 2; --count) {
    for (const CardDef& def : hand) {
      if (def.count == count && def.rank > pushKey_ && def.rank < kRankJoker) {
        Cards tip;
        GetCardsByValue(def.rank, 2, tip);
        tips_.push_back(tip);
      }
    }
  }
}

void CTipHelp::TipThree(const CardStruct& hand) {
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      if (def.count == count && def.rank > pushKey_) {
        Cards tip;
        GetCardsByValue(def.rank, 3, tip);
        tips_.push_back(tip);
      }
    }
  }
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

void CTipHelp::TipLine(const CardStruct& hand, int width) {
  const int length = static_cast<int>(pushCard_.size()) / width;
  // Singles may come from any rank; pairs from ranks of two to four, threes from ranks of three or four.
  for (const auto& window : Runs(hand, width, length, pushKey_ - length + 1)) {
    Cards tip;
    AppendRanks(window, width, tip);
    tips_.push_back(tip);
  }
}

void CTipHelp::TipPlanWing(const CardStruct& hand) {
  const int total = static_cast<int>(pushCard_.size());
  const bool pairWings = total % 4 != 0;
  const int n = pairWings ? total / 5 : total / 4;
  for (const auto& window : Runs(hand, 3, n, pushKey_ - n + 1)) {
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
