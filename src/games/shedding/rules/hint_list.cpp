/*
 * Builds the list of plays that answer the play to beat and hands them out one at a time.
 * BeginTips takes the hand and empties the list, SearchAnswers lets the searches append their
 * answers and reverses the result, and Tip walks it in a circle. The searches only read pushCard_
 * and pushKey_, so both must be set first. Without a fresh BeginTips, a second search would mix
 * old answers with new.
 */
#include "games/shedding/rules/hint_list.h"

#include <algorithm>
#include <utility>

namespace shedding {

void HintList::BeginTips(const Cards& cards) {
  hand_ = cards;
  tips_.clear();
  tipIndex_ = 0;
}

bool HintList::Tip(Cards& out) {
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

void HintList::SearchAnswers(Search search, bool bombToBeat) {
  CardStruct hand;
  AppendCardStruct(hand_, hand);
  const RankCounts counts = ReadCounts(hand, &CardDef::rank);
  TipRocket();
  // When a bomb is to beat, kBomb adds just the higher ones; listing every four here would offer
  // losing bombs and repeat the winning ones.
  if (!bombToBeat) {
    TipAllBoom(counts);
  }
  switch (search) {
    case Search::kNothing:
      break;
    case Search::kSingle:
      TipSingle(counts);
      break;
    case Search::kPair:
      TipPair(counts);
      break;
    case Search::kThree:
      TipThree(counts);
      break;
    case Search::kThreeOne:
      TipThreeWith(1, hand);
      break;
    case Search::kThreePair:
      TipThreePair(hand);
      break;
    case Search::kOneLine:
      TipLine(counts, 1);
      break;
    case Search::kDoubleLine:
      TipLine(counts, 2);
      break;
    case Search::kPlane:
      TipLine(counts, 3);
      break;
    case Search::kPlaneWing:
      TipPlanWing(hand);
      break;
    case Search::kFourTwo:
      TipFourTwo(hand);
      break;
    case Search::kBomb:
      TipBomb(counts);
      break;
    case Search::kOwn:
      TipOwn(hand);
      break;
  }
  ReverseTipCard();
}

void HintList::ReverseTipCard() {
  std::reverse(tips_.begin(), tips_.end());
}

bool HintList::IsHaveRocket() const {
  // Counts by rank, so it relies on the hand holding each joker at most once.
  return std::count_if(hand_.begin(), hand_.end(), [](std::uint8_t card) { return CardRank(card) == kRankJoker; }) == 2;
}

void HintList::GetCardsByValue(int rank, int n, Cards& out) const {
  for (const std::uint8_t card : hand_) {
    if (n <= 0) {
      return;
    }
    if (CardRank(card) == rank) {
      out.push_back(card);
      --n;
    }
  }
}

void HintList::AppendRanks(const std::vector<int>& ranks, int n, Cards& out) const {
  // Each rank scans the hand from its start, so a rank named twice would give the same cards
  // twice. The searches therefore take a tip's main ranks out before they choose wings.
  for (const int rank : ranks) {
    GetCardsByValue(rank, n, out);
  }
}

void HintList::TipRocket() {
  if (IsHaveRocket()) {
    tips_.push_back({kSmallJoker, kBigJoker});
  }
}

void HintList::TipAllBoom(const RankCounts& hand) {
  for (const RankCount& def : hand) {
    if (def.count == 4) {
      AppendRanks({def.rank}, 4, tips_.emplace_back());
    }
  }
}

void HintList::TipBomb(const RankCounts& hand) {
  for (const RankCount& def : hand) {
    if (def.count == 4 && def.rank > pushKey_) {
      AppendRanks({def.rank}, 4, tips_.emplace_back());
    }
  }
}

// Ranks held four times are appended first, so after the reversal the answers that break least
// lead. Singles over key 2 from a pair of rank 5 and lone ranks 9 and 3 are appended as 5, 9, 3
// and offered as 3, 9, 5.
void HintList::TipGroups(const RankCounts& hand, int take, int lowestCount, bool jokers) {
  for (int count = 4; count >= lowestCount; --count) {
    for (const RankCount& def : hand) {
      if (def.count == count && def.rank > pushKey_ && (jokers || def.rank != kRankJoker)) {
        AppendRanks({def.rank}, take, tips_.emplace_back());
      }
    }
  }
}

void HintList::TipSingle(const RankCounts& hand) {
  TipGroups(hand, 1, 1, !IsHaveRocket());
  // Against a joker only the big joker wins.
  if (pushKey_ == kRankJoker) {
    // Both jokers share one rank, so the strict rank comparison in TipGroups finds nothing here
    // and the card byte itself has to be compared.
    for (const std::uint8_t card : hand_) {
      if (card == kBigJoker) {
        AppendRanks({kRankJoker}, 1, tips_.emplace_back());
      }
    }
  }
}

void HintList::TipPair(const RankCounts& hand) {
  // The two jokers count as two of one rank, so without this filter the rocket would pass for a
  // pair.
  TipGroups(hand, 2, 2, false);
}

void HintList::TipThree(const RankCounts& hand) {
  TipGroups(hand, 3, 3, true);
}

void HintList::TipLine(const RankCounts& hand, int width) {
  const int length = static_cast<int>(pushCard_.size()) / width;
  // If the key is the run's top rank, the fifth argument is its bottom rank: five singles with key
  // 5 give 5 + 1 - 5 = 1, and an answer must start above that.
  for (const std::vector<int>& window : RunWindows(hand, width, maxCount_, length, pushKey_ + 1 - length, kRankAce)) {
    AppendRanks(window, width, tips_.emplace_back());
  }
}

void HintList::TipThreeWith(int singles, const CardStruct& hand) {
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      std::vector<int> wings;
      // The wings are found before the tip is added, so a hand that has none leaves no bare three
      // in the list.
      if (def.count == count && def.rank > pushKey_ && GetSmallOne(singles, Without(hand, {def.rank}), wings)) {
        Cards& tip = tips_.emplace_back();
        AppendRanks({def.rank}, 3, tip);
        AppendRanks(wings, 1, tip);
      }
    }
  }
}

void HintList::TipThreePair(const CardStruct& hand) {
  for (int count = 4; count >= 3; --count) {
    for (const CardDef& def : hand) {
      if (def.count != count || def.rank <= pushKey_ || def.rank >= kRankJoker) {
        continue;
      }
      // Every pair the rest holds, by count and then from the lowest rank; appended from the dearest so that the
      // cheapest comes first.
      const RankCounts rest = ReadCounts(Without(hand, {def.rank, kRankJoker}), &CardDef::rank);
      const auto held =
          std::count_if(rest.begin(), rest.end(), [](const RankCount& r) { return r.count >= 2 && r.count <= 4; });
      std::vector<int> pairs;
      PickLowest(static_cast<int>(held), rest, 2, 4, pairs);
      for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair) {
        Cards& tip = tips_.emplace_back();
        AppendRanks({def.rank}, 3, tip);
        AppendRanks({*pair}, 2, tip);
      }
    }
  }
}

void HintList::TipFourTwo(const CardStruct& hand) {
  const bool singles = pushCard_.size() == 6;
  for (const CardDef& def : hand) {
    if (def.count != 4 || def.rank <= pushKey_) {
      continue;
    }
    std::vector<int> wings;
    const CardStruct rest = Without(hand, {def.rank});
    if (singles ? GetSmallOne(2, rest, wings) : GetSmallPair(2, rest, wings)) {
      Cards& tip = tips_.emplace_back();
      AppendRanks({def.rank}, 4, tip);
      AppendRanks(wings, singles ? 1 : 2, tip);
    }
  }
}

void HintList::TipPlanWing(const CardStruct& hand) {
  const int total = static_cast<int>(pushCard_.size());
  // Eight cards are two threes with two singles (8 / 4 = 2); ten leave a remainder and are two
  // threes with two pairs (10 / 5 = 2).
  const bool pairWings = total % 4 != 0;
  const int n = pairWings ? total / 5 : total / 4;
  for (const std::vector<int>& window :
       RunWindows(ReadCounts(hand, &CardDef::rank), 3, maxCount_, n, pushKey_ + 1 - n, kRankAce)) {
    const CardStruct rest = Without(hand, window);
    Cards tip;
    AppendRanks(window, 3, tip);
    std::vector<int> wings;
    // Only pair wings try the fallback, which gets the rest with its jokers still in. It may write
    // to the tip and still fail, so the tip joins the list only afterwards.
    if (pairWings ? GetSmallPair(n, Without(rest, {kRankJoker}), wings) : GetSmallOne(n, rest, wings)) {
      AppendRanks(wings, pairWings ? 2 : 1, tip);
    } else if (!pairWings || !PairWingFallback(n, rest, tip)) {
      continue;
    }
    tips_.push_back(std::move(tip));
  }
}

bool HintList::PairWingFallback(int, const CardStruct&, Cards&) const {
  return false;
}

// Adds nothing by default, so kOwn then yields just the rocket and bombs.
void HintList::TipOwn(const CardStruct&) {}

bool HintList::GetSmallOne(int n, const CardStruct& structure, std::vector<int>& out) const {
  return PickLowest(n, ReadCounts(structure, &CardDef::rank), 1, maxCount_, out);
}

bool HintList::GetSmallPair(int n, const CardStruct& structure, std::vector<int>& out) const {
  return PickLowest(n, ReadCounts(structure, &CardDef::rank), 2, maxCount_, out);
}

CardStruct HintList::Without(const CardStruct& structure, const std::vector<int>& ranks) {
  CardStruct rest;
  for (const CardDef& def : structure) {
    if (std::find(ranks.begin(), ranks.end(), def.rank) == ranks.end()) {
      rest.push_back(def);
    }
  }
  return rest;
}

}  // namespace shedding
