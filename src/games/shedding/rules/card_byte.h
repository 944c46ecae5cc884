// The card byte the shedding games share on the wire, in their rules and on their tables, and the card structure of
// a set: its distinct ranks, highest first, each with how many cards of it the set holds.
#pragma once

#include <cstdint>
#include <vector>

#include "games/common/poker_card.h"

namespace shedding {

// One card: the rank in playing order in the high four bits (1 three ... 12 ace, 13 two, 14 joker), the suit 0-3 in
// the low four bits. The suit never changes a card's strength; 0 is a face-down card, shown but never played.
using Cards = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kSmallJoker = 0xE0;
inline constexpr std::uint8_t kBigJoker = 0xE1;
// The highest rank a run may reach: twos and jokers never stand in one.
inline constexpr int kRankAce = 12;
inline constexpr int kRankTwo = 13;
inline constexpr int kRankJoker = 14;

// The byte is packed as the poker games' is; only the order of the ranks differs.
using games::CardRank;
using games::CardSuit;
using games::kFaceDown;
using games::MakeCard;

// One distinct rank of a set of cards and how many cards of it the set holds.
struct CardDef {
  std::uint8_t rank = 0;
  std::uint8_t count = 0;

  bool operator==(const CardDef&) const = default;
};

// The distinct ranks of a set, highest first.
using CardStruct = std::vector<CardDef>;

// Appends the card structure of `cards` to `out`.
void AppendCardStruct(const Cards& cards, CardStruct& out);

}  // namespace shedding
