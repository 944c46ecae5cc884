// The order in which the three-card banker games lay out a three-card group for its type, so that the cards read as
// the type is named: a straight rises from its lowest card, an ace leads, a pair stands before its odd card.
#pragma once

#include <cstdint>
#include <vector>

namespace games {

// The type codes the three-card games share, from the best (1) down.
enum ThreeCardType : int {
  kThreeNone = 0,
  kThreeTriple = 1,
  kThreeStraightFlush = 2,
  kThreeFlush = 3,
  kThreeStraight = 4,
  kThreePair = 5,
  kThreeHighCard = 6,
};

// Straights are sorted by byte, smallest first, and A-Q-K becomes A-K-Q; a flush or high card whose last card is an
// ace moves it to the front; a pair in the last two places moves before the odd card; anything else is left alone.
// A list that is not three cards long is returned as it is.
std::vector<std::uint8_t> SortThree(std::vector<std::uint8_t> three, int type);

}  // namespace games
