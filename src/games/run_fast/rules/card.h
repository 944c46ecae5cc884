// The run-fast card byte, the play types and the card structure of a set of cards.
#pragma once

#include <cstdint>

#include "games/shedding/rules/card_byte.h"

namespace PaoDeKuai {

// One card, as every shedding game writes it (see shedding::Cards), 3 being spades. The deck has 48 cards: no jokers,
// no ace of spades and only the two of spades; the rules do not rely on it.
using shedding::CardRank;
using shedding::Cards;
using shedding::CardSuit;
using shedding::kBigJoker;
using shedding::kRankAce;
using shedding::kRankJoker;
using shedding::kRankTwo;
using shedding::kSmallJoker;
using shedding::MakeCard;

inline constexpr std::uint8_t kThreeOfSpades = 0x13;
inline constexpr int kSpades = 3;
inline constexpr int kHandSize = 16;

// The 48 cards of the deck, lowest rank first.
Cards Deck();

enum HUNANRUN_CARD_TYPE : int {
  kTypeInvalid = 0,
  kTypeSingle = 1,
  kTypePair = 2,
  kTypeThree = 3,
  kTypeThreeOne = 4,  // the last four cards only
  kTypeThreeTwo = 5,
  kTypeThreePair = 6,  // searched and voiced, never classified
  kTypeStraight = 7,
  kTypePairStraight = 8,
  kTypeTripleStraight = 9,
  kTypePlaneWing = 10,
  kTypeShortPlane = 11,  // the last cards only
  kTypeFourTwo = 12,
  kTypeFourOne = 13,  // the last five cards only
  kTypeBomb = 14,
  kTypeRocket = 15,
};

// One distinct rank of a set of cards and how many cards of it the set holds; a set's structure lists them highest
// first.
using shedding::CardDef;
using shedding::CardStruct;

}  // namespace PaoDeKuai
