/*
 * Splits a six-card hand into a single, a pair and a three-card group, and compares each group
 * with the banker's. The suggested arrangement picks the strongest three first, then the best pair
 * from what is left, and the last card becomes the single. Slots run in the order single, pair,
 * three. The comparisons return 1 when the player wins, -1 when the banker wins and 0 for a tie.
 */
#include "games/trsx/rules/arrangement.h"

#include <algorithm>
#include <functional>

#include "games/common/poker_card.h"

namespace TRSX {

namespace {

using games::CardRank;

// Points are counted in halves to stay in integers: a card above ten is worth half a point, so 1,
// and a nine gives 18.
int Halves(std::uint8_t card) {
  return CardRank(card) > games::kRankTen ? 1 : 2 * CardRank(card);
}

// A rank with the ace above the king, as pairs, triples and high cards count it.
int AceHigh(int rank) {
  return rank == games::kRankAce ? games::kRankKing + 1 : rank;
}

int Sign(int v) {
  return (v > 0) - (v < 0);
}

// The order of two groups of the same type, higher first: a list of numbers compared from the front.
std::vector<int> ThreeKey(const Cards& three, int type) {
  Cards sorted = three;
  // Sorting whole card bytes yields descending ranks only because a higher rank also means a
  // larger byte; the cases below rely on a, b and c being in that order.
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  const int a = CardRank(sorted[0]);
  const int b = CardRank(sorted[1]);
  const int c = CardRank(sorted[2]);
  switch (type) {
    case kJhTriple:
      return {AceHigh(a)};
    case kJhStraightFlush:
    case kJhStraight:
      // K-Q-A on top, A-2-3 just under it, the others by their highest card.
      if (c == games::kRankAce) {
        // Both values lie above the king's rank, the highest key an ordinary straight can return.
        return {a == games::kRankKing ? 16 : 15};
      }
      return {a};
    case kJhPair: {
      // After sorting, the two equal cards are neighbours, so the pair is either the first two or
      // the last two: 9-9-4 gives pair 9 and kicker 4, Q-7-7 gives pair 7 and kicker Q.
      const int pair = a == b ? a : b;
      const int kicker = a == b ? c : a;
      return {AceHigh(pair), kicker};
    }
    default: {
      std::vector<int> ranks{AceHigh(a), AceHigh(b), AceHigh(c)};
      std::sort(ranks.begin(), ranks.end(), std::greater<>());
      return ranks;
    }
  }
}

// A mixed 5-3-2 ranks as the high card it is.
int TypeRank(int type) {
  return type == kJhMixed532 ? kJhHighCard : type;
}

}  // namespace

int TenHalfHalves(std::uint8_t first, std::uint8_t second) {
  return Halves(first) + Halves(second);
}

bool IsTenAndHalf(std::uint8_t first, std::uint8_t second) {
  return TenHalfHalves(first, second) == kTenHalfHalves &&
         (CardRank(first) == games::kRankTen || CardRank(second) == games::kRankTen);
}

Cards GetRemainingCards(const Cards& removed, const Cards& cards) {
  Cards out;
  for (const std::uint8_t card : cards) {
    // Cards are matched by value, so one removed card drops every equal copy. The rest keep their
    // order.
    if (std::find(removed.begin(), removed.end(), card) == removed.end()) {
      out.push_back(card);
    }
  }
  return out;
}

Cards GetTenHalf(const Cards& cards) {
  if (cards.size() < 2) {
    return cards;
  }
  Cards best{cards[0], cards[1]};
  int bestValue = 0;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    for (std::size_t j = i + 1; j < cards.size(); ++j) {
      const int value = TenHalfHalves(cards[i], cards[j]);
      // Only a strictly better pair replaces the best, so the earlier of two equal pairs stays.
      // From 9, 8 and K, 9-8 is over the limit and 9-K at 19 halves beats 8-K at 17. If every pair
      // is over, the first two cards are returned.
      if (value <= kTenHalfHalves && value > bestValue) {
        best = {cards[i], cards[j]};
        bestValue = value;
      }
    }
  }
  return best;
}

bool SwapPlacedPair(std::uint8_t first, std::uint8_t second) {
  const int a = CardRank(first);
  const int b = CardRank(second);
  // True means the two cards stand in the wrong order: a ten belongs first, otherwise the lower
  // rank does. So 9-4 and 4-10 swap, while 10-4 and equal ranks stay, matching the order Hint
  // produces.
  return a != b && (b == games::kRankTen || a > b) && a != games::kRankTen;
}

Arrangement Hint(const Cards& hand) {
  Cards sorted = hand;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  BestThree best = GetMaxJH(sorted);
  // Without a full group of three there is nothing to build on, and the caller gets an empty
  // arrangement.
  if (best.cards.size() != kGroupSize) {
    return {};
  }
  const Cards three = SortThree(best.cards, best.type);
  const Cards rest = GetRemainingCards(three, sorted);
  Cards pair = GetTenHalf(rest);
  std::sort(pair.begin(), pair.end());
  // The ascending sort can leave a ten second, as in 4-10; it is moved to the front.
  if (pair.size() == 2 && CardRank(pair[1]) == games::kRankTen) {
    std::swap(pair[0], pair[1]);
  }
  const Cards single = GetRemainingCards(pair, rest);
  Arrangement out;
  out.type = best.type;
  out.slots = single;
  out.slots.insert(out.slots.end(), pair.begin(), pair.end());
  out.slots.insert(out.slots.end(), three.begin(), three.end());
  return out;
}

bool IsSameHand(const Cards& dealt, const Cards& slots) {
  if (dealt.size() != kHandSize || slots.size() != kHandSize) {
    return false;
  }
  Cards a = dealt;
  Cards b = slots;
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  // Equal sorted hands still fail if a card occurs twice, since the sort puts duplicates side by
  // side.
  return a == b && std::adjacent_find(a.begin(), a.end()) == a.end();
}

int CompareSingle(std::uint8_t player, std::uint8_t banker) {
  // The plain rank is compared without AceHigh, so an ace does not beat a king here.
  return Sign(CardRank(player) - CardRank(banker));
}

int ComparePair(const Cards& player, const Cards& banker) {
  const int p = TenHalfHalves(player[0], player[1]);
  const int b = TenHalfHalves(banker[0], banker[1]);
  const bool pBust = p > kTenHalfHalves;
  const bool bBust = b > kTenHalfHalves;
  if (pBust || bBust) {
    // One pair over the limit loses to one within it, whatever the totals; two such pairs tie.
    return Sign(static_cast<int>(bBust) - static_cast<int>(pBust));
  }
  return Sign(p - b);
}

int CompareThree(const Cards& player, const Cards& banker) {
  const int pType = TypeRank(ClassifyThree(player));
  const int bType = TypeRank(ClassifyThree(banker));
  if (pType != bType) {
    // The lower type value is the stronger group.
    return Sign(bType - pType);
  }
  const std::vector<int> p = ThreeKey(player, pType);
  const std::vector<int> b = ThreeKey(banker, bType);
  // Equal types give keys of equal length, and the vectors compare number by number, so a later
  // number counts only when the earlier ones tie.
  return p > b ? 1 : (p < b ? -1 : 0);
}

}  // namespace TRSX
