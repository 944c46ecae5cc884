// Ranking poker hands: the type of five cards, a value that orders any two hands, and the best five of seven.
#pragma once

#include <array>
#include <span>

#include "games/holdem/rules/card.h"

namespace Holdem {

// The hand types as the server numbers them (and the client names them).
enum HandType : int {
  kHighCard = 1,
  kOnePair = 2,
  kTwoPairs = 3,
  kThreeOfAKind = 4,
  kStraight = 5,
  kFlush = 6,
  kFullHouse = 7,
  kFourOfAKind = 8,
  kStraightFlush = 9,
  kRoyalFlush = 10,
};

// Orders hands: a higher value wins, equal values tie. The type sits above the ranks that break ties, most
// significant first, so no suit ever matters.
using HandValue = int;

struct BestHand {
  HandValue value = 0;
  std::array<Card, 5> cards{};
};

constexpr HandType TypeOf(HandValue value) {
  return static_cast<HandType>(value >> 20);
}

// The value of exactly five distinct cards. A-2-3-4-5 is the lowest straight.
HandValue EvaluateFive(std::span<const Card, 5> cards);

// The best five of five to seven cards, by trying every choice of five.
BestHand BestOf(std::span<const Card> cards);

}  // namespace Holdem
