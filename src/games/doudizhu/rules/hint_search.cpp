// The hints of the local hand against the play to beat. Each step appends its plays from the dearest to the cheapest
// and the whole list is reversed at the end, so the player sees the cheapest play of the same type first, then the
// bombs from the lowest, then the rocket. The list is a helpful choice, not every play that would win.
#include <array>

#include "games/doudizhu/rules/tip_help.h"

namespace DDZ {

namespace {

using Search = shedding::HintList::Search;

// The search that answers each play type, by type.
constexpr std::array<Search, kTypeRocket + 1> kSearches = {
    Search::kNothing,   Search::kSingle,  Search::kPair,       Search::kThree, Search::kThreeOne,
    Search::kThreePair, Search::kOneLine, Search::kDoubleLine, Search::kPlane, Search::kPlaneWing,
    Search::kFourTwo,   Search::kBomb,    Search::kNothing,
};

}  // namespace

void CTipHelp::CalcTip(const Cards& cards) {
  BeginTips(cards);
  // Nothing beats the rocket.
  if (pushType_ == kTypeRocket) {
    return;
  }
  SearchAnswers(kSearches[static_cast<std::size_t>(pushType_)], pushType_ == kTypeBomb);
}

}  // namespace DDZ
