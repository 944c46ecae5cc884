/*
 * Names a three-card hand by trying its possible shapes from the narrowest to the widest on ranks
 * and suits read from the card bytes. The cards are read by place and never sorted here, so a
 * straight depends on the order received.
 */
#include "games/pin_san_zhang/rules/hand_type.h"

#include "games/common/poker_card.h"

namespace PSANZHANG {

namespace {

using games::CardRank;
using games::CardSuit;

constexpr int kRankQueen = 12;

int Rank(const Cards& cards, std::size_t i) {
  return CardRank(cards[i]);
}

}  // namespace

bool IsThreeCard(const Cards& cards) {
  return cards.size() >= kHandSize && Rank(cards, 0) == Rank(cards, 1) && Rank(cards, 0) == Rank(cards, 2);
}

bool IsSameColor(const Cards& cards) {
  return cards.size() >= kHandSize && CardSuit(cards[0]) == CardSuit(cards[1]) &&
         CardSuit(cards[0]) == CardSuit(cards[2]);
}

bool IsLine(const Cards& cards) {
  if (cards.size() < kHandSize) {
    return false;
  }
  const int a = Rank(cards, 0);
  const int b = Rank(cards, 1);
  const int c = Rank(cards, 2);
  // The ace ranks just under the two, so 3-2-A passes the falling test, while K-Q-A does not and
  // needs its own.
  return (a == b + 1 && b == c + 1) || (a == games::kRankKing && b == kRankQueen && c == games::kRankAce);
}

bool IsPair(const Cards& cards) {
  if (cards.size() < kHandSize) {
    return false;
  }
  const int a = Rank(cards, 0);
  const int b = Rank(cards, 1);
  const int c = Rank(cards, 2);
  return a == b || a == c || b == c;
}

bool IsSameColorLine(const Cards& cards) {
  return IsSameColor(cards) && IsLine(cards);
}

int GetMaxJHType(const Cards& cards) {
  // A triple also passes IsPair, and a straight flush passes both IsSameColor and IsLine, so the
  // narrower tests must come first.
  if (IsThreeCard(cards)) {
    return kJhTriple;
  }
  if (IsSameColorLine(cards)) {
    return kJhStraightFlush;
  }
  if (IsSameColor(cards)) {
    return kJhFlush;
  }
  if (IsLine(cards)) {
    return kJhStraight;
  }
  if (IsPair(cards)) {
    return kJhPair;
  }
  return kJhHighCard;
}

}  // namespace PSANZHANG
