// The NiuNiu hand types, card points, the search for three cards that make ten and the order of two hands.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "games/common/poker_card.h"

namespace NN {

using Cards = std::vector<std::uint8_t>;

inline constexpr int kHandSize = 5;

// The hand types by number, as sounds, animations and buttons name them; 1 to 9 are niu 1 to niu 9.
enum NN_CARD_TYPE : int {
  kTypeNoNiu = 0,
  kTypeNiuNiu = 10,
  kTypeBomb = 11,       // four cards of one rank
  kTypeFiveFace = 12,   // five of J, Q and K
  kTypeFiveSmall = 13,  // five cards below 5 that sum to less than 10
  kTypeCount = 14,
};

// Ordinary hands are declared by picking three cards; the special ones are confirmed whole.
constexpr bool IsSpecialType(int type) {
  return type >= kTypeBomb && type <= kTypeFiveSmall;
}

// A card's points: the rank for ace to 9, 10 for the ten and the face cards.
constexpr int CardMark(std::uint8_t card) {
  return card >= 160 ? 10 : card >> 4;
}

// Hand positions of three cards.
using Triple = std::array<int, 3>;

// The first three cards, in hand order (i, then j, then k ascending), whose points add up to a multiple of ten.
std::optional<Triple> FindTenTriple(const Cards& hand);

// The type of a five-card hand, the special hands first: five small, five face, bomb, then the niu of the points.
NN_CARD_TYPE HandType(const Cards& hand);

// Whether hand `a` beats hand `b`: by type; then a bomb by the rank of its four, any other by its highest card
// (rank K down to A, then suit spades, hearts, clubs, diamonds).
bool BeatsHand(const Cards& a, const Cards& b);

// The hand in the order it is revealed: for niu 1 to niuniu the three cards that make ten first.
Cards ShowOrder(const Cards& hand);

}  // namespace NN
