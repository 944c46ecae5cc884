// The hint search: every answer of the hand to the play to beat, made from the highest rank down and then reversed,
// so that the player is offered the cheapest answers first and the bombs and the rocket last.
#include <algorithm>
#include <array>

#include "games/run_fast/rules/tip_help.h"

namespace PaoDeKuai {

namespace {

using Search = shedding::HintList::Search;

// The search that answers each play type, by type; the last-cards types and the rocket have none.
constexpr std::array<Search, kTypeRocket + 1> kSearches = {
    Search::kNothing,   Search::kSingle,  Search::kPair,       Search::kThree,   Search::kThreeOne,  Search::kOwn,
    Search::kThreePair, Search::kOneLine, Search::kDoubleLine, Search::kPlane,   Search::kPlaneWing, Search::kNothing,
    Search::kFourTwo,   Search::kNothing, Search::kBomb,       Search::kNothing,
};

}  // namespace

void CTipHelp::CalcTip(const Cards& cards) {
  BeginTips(cards);
  SearchAnswers(kSearches[static_cast<std::size_t>(pushType_)], pushType_ == kTypeBomb);
}

void CTipHelp::TipOwn(const CardStruct& hand) {
  TipThreeTwo(hand);
}

void CTipHelp::TipThreeTwo(const CardStruct& hand) {
  TipThreeWith(2, hand);
  // Nothing with two singles: a three with a pair answers as well.
  if (tips_.empty()) {
    TipThreePair(hand);
  }
}

bool CTipHelp::PairWingFallback(int n, const CardStruct& rest, Cards& tip) const {
  // No pairs enough: 2n low cards of other ranks, at most two of a rank (one joker), make the wings as well.
  int need = 2 * n;
  for (auto def = rest.rbegin(); def != rest.rend() && need > 0; ++def) {
    const int take = std::min({need, static_cast<int>(def->count), def->rank == kRankJoker ? 1 : 2});
    GetCardsByValue(def->rank, take, tip);
    need -= take;
  }
  return need == 0;
}

}  // namespace PaoDeKuai
