// The run-fast card byte, the play types and the card structure of a set of cards.
#pragma once

#include <cstdint>
#include <vector>

namespace PaoDeKuai {

// One card: the rank in playing order in the high four bits (1 three ... 12 ace, 13 two, 14 joker), the suit 0-3 in
// the low four bits, 3 being spades. The deck has 48 cards: no jokers, no ace of spades and only the two of spades;
// the rules do not rely on it. 0 is a face-down card.
using Cards = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kThreeOfSpades = 0x13;
inline constexpr std::uint8_t kSmallJoker = 0xE0;
inline constexpr std::uint8_t kBigJoker = 0xE1;
inline constexpr int kRankAce = 12;
inline constexpr int kRankTwo = 13;
inline constexpr int kRankJoker = 14;
inline constexpr int kSpades = 3;
inline constexpr int kHandSize = 16;

constexpr int CardRank(std::uint8_t card) {
  return card >> 4;
}

constexpr int CardSuit(std::uint8_t card) {
  return card & 0x0F;
}

constexpr std::uint8_t MakeCard(int rank, int suit) {
  return static_cast<std::uint8_t>((rank << 4) | suit);
}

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

// One distinct rank of a set of cards and how many cards of it the set holds.
struct CardDef {
  std::uint8_t rank = 0;
  std::uint8_t count = 0;

  bool operator==(const CardDef&) const = default;
};

// The distinct ranks of a set, highest first.
using CardStruct = std::vector<CardDef>;

}  // namespace PaoDeKuai
