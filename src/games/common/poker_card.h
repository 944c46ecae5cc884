// The card byte of the five-seat poker games: rank and suit, their picture and the highest-card order.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace games {

// (rank << 4) | suit: rank 1 (ace) to 13 (king), suit 0 to 3; 0 is a face-down card.
inline constexpr std::uint8_t kFaceDown = 0;
inline constexpr int kRankAce = 1;
inline constexpr int kRankTen = 10;
inline constexpr int kRankJack = 11;
inline constexpr int kRankKing = 13;

// Suits from the lowest to the highest, so that comparing two card bytes orders by rank, then by suit.
enum PokerSuit : int {
  kDiamonds = 0,
  kClubs = 1,
  kHearts = 2,
  kSpades = 3,
};

constexpr int CardRank(std::uint8_t card) {
  return card >> 4;
}

constexpr int CardSuit(std::uint8_t card) {
  return card & 0x0F;
}

constexpr std::uint8_t MakeCard(int rank, int suit) {
  return static_cast<std::uint8_t>((rank << 4) | suit);
}

// A real card: rank 1 to 13 and suit 0 to 3.
constexpr bool IsCard(std::uint8_t card) {
  return CardRank(card) >= kRankAce && CardRank(card) <= kRankKing && CardSuit(card) <= kSpades;
}

// The pack's picture of a card: the back for 0, otherwise the suit and the two-digit rank.
inline std::string CardPicture(std::uint8_t card) {
  if (card == kFaceDown) {
    return "poker/PokerCard_0.png";
  }
  char name[32];
  std::snprintf(name, sizeof name, "poker/PokerCard_%d%02d.png", CardSuit(card), CardRank(card));
  return name;
}

}  // namespace games
