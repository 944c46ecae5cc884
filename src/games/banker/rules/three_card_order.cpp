/*
 * Puts a three-card group into display order by its type code, working on the by-value copy it
 * then returns.
 */
#include "games/banker/rules/three_card_order.h"

#include <algorithm>

#include "games/common/poker_card.h"

namespace games {

namespace {

constexpr int kRankQueen = 12;

}  // namespace

std::vector<std::uint8_t> SortThree(std::vector<std::uint8_t> three, int type) {
  if (three.size() != 3) {
    return three;
  }
  switch (type) {
    case kThreeStraightFlush:
    case kThreeStraight:
      std::sort(three.begin(), three.end());
      // The byte sort leaves A-Q-K with the king last, so the last two swap; A-2-3 fails this test
      // and stays rising.
      if (CardRank(three[0]) == kRankAce && CardRank(three[1]) == kRankQueen && CardRank(three[2]) == kRankKing) {
        std::swap(three[1], three[2]);
      }
      break;
    case kThreeFlush:
    case kThreeHighCard:
      if (CardRank(three[2]) == kRankAce) {
        // Rotating keeps the other two in order: 5-9-A becomes A-5-9.
        std::rotate(three.begin(), three.begin() + 2, three.end());
      }
      break;
    case kThreePair:
      if (CardRank(three[1]) == CardRank(three[2])) {
        std::rotate(three.begin(), three.begin() + 1, three.end());
      }
      break;
    default:
      break;
  }
  return three;
}

}  // namespace games
