// The Dou Di Zhu card byte, the play types and the card structure of a set of cards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace DDZ {

// One card: the rank in playing order in the high four bits (1 three ... 12 ace, 13 two, 14 joker), the suit 0-3 in
// the low four bits. The suit never changes a card's strength; 0 is a face-down card, shown but never played.
using Cards = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kSmallJoker = 0xE0;
inline constexpr std::uint8_t kBigJoker = 0xE1;
inline constexpr std::uint8_t kFaceDown = 0;
inline constexpr int kValueTwo = 13;
inline constexpr int kValueJoker = 14;
// The highest value that may stand in a sequence: twos and jokers never do.
inline constexpr int kValueAce = 12;
// The cards of the whole deck: no hand, play or bottom holds more.
inline constexpr std::size_t kDeckSize = 54;

constexpr int CardValue(std::uint8_t card) {
  return card >> 4;
}

constexpr int CardSuit(std::uint8_t card) {
  return card & 0x0F;
}

constexpr std::uint8_t MakeCard(int value, int suit) {
  return static_cast<std::uint8_t>((value << 4) | suit);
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
struct CardDef {
  std::uint8_t value = 0;
  std::uint8_t count = 0;

  bool operator==(const CardDef&) const = default;
};

// Orders the distinct values of a card structure highest first.
struct cmpById {
  bool operator()(const CardDef& a, const CardDef& b) const { return a.value > b.value; }
};

using CardStruct = std::vector<CardDef>;

}  // namespace DDZ
