// The Dou Di Zhu card byte, the play types and the card structure of a set of cards.
#pragma once

#include <cstddef>

#include "games/shedding/rules/card_byte.h"

namespace DDZ {

// One card, as every shedding game writes it: see shedding::Cards.
using shedding::Cards;
using shedding::CardSuit;
using shedding::kBigJoker;
using shedding::kFaceDown;
using shedding::kSmallJoker;
using shedding::MakeCard;

inline constexpr int kValueTwo = shedding::kRankTwo;
inline constexpr int kValueJoker = shedding::kRankJoker;
// The highest value that may stand in a sequence: twos and jokers never do.
inline constexpr int kValueAce = shedding::kRankAce;
// The cards of the whole deck: no hand, play or bottom holds more.
inline constexpr std::size_t kDeckSize = 54;

// A card's value: its rank in playing order.
constexpr int CardValue(std::uint8_t card) {
  return shedding::CardRank(card);
}

enum LORD_CARD_TYPE : int {
  kTypeInvalid = 0,
  kTypeSingle = 1,
  kTypePair = 2,
  kTypeThree = 3,
  kTypeThreeOne = 4,
  kTypeThreePair = 5,
  kTypeStraight = 6,
  kTypePairStraight = 7,
  kTypePlane = 8,  // a triple straight without wings
  kTypePlaneWing = 9,
  kTypeFourTwo = 10,
  kTypeBomb = 11,
  kTypeRocket = 12,
};

// One distinct value of a set of cards and how many cards of it the set holds.
using shedding::CardDef;
using shedding::CardStruct;

// Orders the distinct values of a card structure highest first.
struct cmpById {
  bool operator()(const CardDef& a, const CardDef& b) const { return a.rank > b.rank; }
};

}  // namespace DDZ
