// What the client makes of a three-card hand: its type as the cards arrive (the server sends them from the highest
// rank down, the ace last) and the order they are shown in. The server compares hands; the type serves the display.
#pragma once

#include <cstdint>
#include <vector>

#include "games/banker/rules/three_card_order.h"

namespace PSANZHANG {

using Cards = std::vector<std::uint8_t>;

inline constexpr int kHandSize = 3;

enum PSANZHANG_JH_TYPE : int {
  kJhTriple = games::kThreeTriple,
  kJhStraightFlush = games::kThreeStraightFlush,
  kJhFlush = games::kThreeFlush,
  kJhStraight = games::kThreeStraight,
  kJhPair = games::kThreePair,
  kJhHighCard = games::kThreeHighCard,
  // Only the server sends it; it is shown as a high card.
  kJhShownAsHighCard = 7,
};

// Each takes three cards in the order received; fewer than three answer false.
bool IsThreeCard(const Cards& cards);
bool IsSameColor(const Cards& cards);
// Three ranks falling one by one (3-2-A is the lowest straight), or K-Q-A; no other order counts, so K-A-2 never does.
bool IsLine(const Cards& cards);
bool IsPair(const Cards& cards);
bool IsSameColorLine(const Cards& cards);

// The first type that holds of triple, straight flush, flush, straight and pair; otherwise a high card.
int GetMaxJHType(const Cards& cards);

using games::SortThree;

}  // namespace PSANZHANG
