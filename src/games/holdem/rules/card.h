// A Hold'em card byte: rank x 10 + suit, suit 1-4, rank 2-14 (14 the ace); 0 is no card or a card face down.
#pragma once

#include <cstdint>

namespace Holdem {

using Card = std::uint8_t;

inline constexpr int kAce = 14;
inline constexpr int kLowestRank = 2;
inline constexpr int kSuits = 4;
inline constexpr int kDeckSize = 52;

constexpr int Rank(Card card) {
  return card / 10;
}
constexpr int Suit(Card card) {
  return card % 10;
}
constexpr Card MakeCard(int rank, int suit) {
  return static_cast<Card>(rank * 10 + suit);
}
constexpr bool IsCard(Card card) {
  return Rank(card) >= kLowestRank && Rank(card) <= kAce && Suit(card) >= 1 && Suit(card) <= kSuits;
}

}  // namespace Holdem
