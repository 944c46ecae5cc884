// The three-card group of TRSX: its seven types, how three placed cards are classified and shown, and the finders
// that pick the best group of each type out of six cards sorted from the highest byte down.
#pragma once

#include <cstdint>
#include <vector>

#include "games/banker/rules/three_card_order.h"

namespace TRSX {

using Cards = std::vector<std::uint8_t>;

inline constexpr int kHandSize = 6;
inline constexpr int kGroupSize = 3;

// The type values the seat keeps and sends; they rank from 1 (best) to 6, and 7 is a high card of its own name.
enum TRSX_JH_TYPE : int {
  kJhNone = 0,
  kJhTriple = 1,
  kJhStraightFlush = 2,
  kJhFlush = 3,
  kJhStraight = 4,
  kJhPair = 5,
  kJhHighCard = 6,
  kJhMixed532 = 7,
};

// Ranks a, b, c from the highest down: three in a row, or K-Q-A.
bool IsStraight(int a, int b, int c);

// The type of three placed cards, in any order.
int ClassifyThree(const Cards& three);

// The three cards in the order they are shown for their type, as every three-card banker game shows them.
using games::SortThree;

// The finders of types 1 to 6 over six cards sorted in descending byte order; each returns three cards or none.
Cards GetThreeCard(const Cards& hand);
Cards GetSameColorLine(const Cards& hand);
Cards GetSameColor(const Cards& hand);
Cards GetLine(const Cards& hand);
Cards GetPair(const Cards& hand);
Cards GetNoSame(const Cards& hand);

struct BestThree {
  Cards cards;
  int type = kJhNone;
};

// The first finder in type order that finds a group, with its type; the hand is sorted descending first.
BestThree GetMaxJH(Cards hand);

}  // namespace TRSX
