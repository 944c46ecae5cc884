// How six TRSX cards are split into the single card, the ten-and-a-half pair and the three-card group: the pair's
// value and order, the greedy hint, and how each group compares with the banker's.
#pragma once

#include "games/trsx/rules/three_card.h"

namespace TRSX {

// The slots: 0 the single card, 1 and 2 the pair, 3 to 5 the three-card group.
inline constexpr int kSlotCount = 6;
inline constexpr int kPairSlot = 1;
inline constexpr int kThreeSlot = 3;

// Ten-and-a-half in half points: a card counts its rank, J, Q and K half a point; above 21 halves is bust.
inline constexpr int kTenHalfHalves = 21;
int TenHalfHalves(std::uint8_t first, std::uint8_t second);
// A ten with a J, Q or K: exactly ten and a half.
bool IsTenAndHalf(std::uint8_t first, std::uint8_t second);

// `cards` without every card equal to one in `removed`, in order.
Cards GetRemainingCards(const Cards& removed, const Cards& cards);
// The first pair of the cards (in position order) with the highest value not above 10.5; the first two when all bust.
Cards GetTenHalf(const Cards& cards);
// Whether a placed pair is shown the other way round: a ten first, otherwise the lower rank first.
bool SwapPlacedPair(std::uint8_t first, std::uint8_t second);

struct Arrangement {
  Cards slots;  // six bytes in slot order
  int type = kJhNone;
};

// The hint: the strongest three-card group first, then the best pair of the three cards left, the last one single.
Arrangement Hint(const Cards& hand);

// Whether six bytes in slot order are exactly the six dealt cards.
bool IsSameHand(const Cards& dealt, const Cards& slots);

// The comparisons the settlement makes, group by group: above 0 the player's group wins, below 0 the banker's, 0 even.
int CompareSingle(std::uint8_t player, std::uint8_t banker);
int ComparePair(const Cards& player, const Cards& banker);
int CompareThree(const Cards& player, const Cards& banker);

}  // namespace TRSX
