/*
 * Turns five cards into one integer that compares as the hands do, and searches a larger set for
 * its best five. EvaluateFive counts the ranks, asks StraightTop for a run, groups equal ranks and
 * gives the type with its tie-breaking ranks to Pack. BestOf feeds it each choice of five and
 * keeps the highest value.
 */
#include "games/holdem/rules/hand_rank.h"

#include <algorithm>

namespace Holdem {

namespace {

constexpr int kRankSlots = kAce + 1;

// Each rank takes four bits and absent ones become zeros, so the type always lands at bit 20,
// where TypeOf reads it. A pair of kings with ace, nine and four packs to 0x2DE940. More than five
// ranks would push the type out of place.
HandValue Pack(HandType type, std::initializer_list<int> ranks) {
  HandValue value = type;
  int placed = 0;
  for (const int rank : ranks) {
    value = (value << 4) | rank;
    ++placed;
  }
  for (; placed < 5; ++placed) {
    value <<= 4;
  }
  return value;
}

// The top rank of a straight held in the rank counts, 5 for the wheel, or 0 for none.
int StraightTop(const std::array<int, kRankSlots>& counts) {
  // The ace is counted only in slot 14, so the loop ends at top 6 and the wheel needs its own
  // test.
  for (int top = kAce; top >= 6; --top) {
    bool run = true;
    for (int rank = top - 4; rank <= top && run; ++rank) {
      run = counts[rank] > 0;
    }
    if (run) {
      return top;
    }
  }
  const bool wheel = counts[kAce] && counts[2] && counts[3] && counts[4] && counts[5];
  return wheel ? 5 : 0;
}

}  // namespace

HandValue EvaluateFive(std::span<const Card, 5> cards) {
  std::array<int, kRankSlots> counts{};
  bool flush = true;
  for (const Card card : cards) {
    ++counts[Rank(card)];
    flush = flush && Suit(card) == Suit(cards[0]);
  }
  const int straight = StraightTop(counts);
  if (straight && flush) {
    return Pack(straight == kAce ? kRoyalFlush : kStraightFlush, {straight});
  }
  // Ranks grouped by how often they occur, larger groups first, higher ranks first within a group.
  std::array<int, 5> byGroup{};
  int groups = 0;
  // 9-9-9-4-4 gives byGroup {9, 4}, so first is 3 and second is 2: a full house.
  for (int size = 4; size >= 1; --size) {
    for (int rank = kAce; rank >= kLowestRank; --rank) {
      if (counts[rank] == size) {
        byGroup[groups++] = rank;
      }
    }
  }
  const int first = counts[byGroup[0]];
  const int second = groups > 1 ? counts[byGroup[1]] : 0;
  if (first == 4) {
    return Pack(kFourOfAKind, {byGroup[0], byGroup[1]});
  }
  if (first == 3 && second == 2) {
    return Pack(kFullHouse, {byGroup[0], byGroup[1]});
  }
  if (flush) {
    return Pack(kFlush, {byGroup[0], byGroup[1], byGroup[2], byGroup[3], byGroup[4]});
  }
  if (straight) {
    return Pack(kStraight, {straight});
  }
  if (first == 3) {
    return Pack(kThreeOfAKind, {byGroup[0], byGroup[1], byGroup[2]});
  }
  if (first == 2 && second == 2) {
    return Pack(kTwoPairs, {byGroup[0], byGroup[1], byGroup[2]});
  }
  if (first == 2) {
    return Pack(kOnePair, {byGroup[0], byGroup[1], byGroup[2], byGroup[3]});
  }
  return Pack(kHighCard, {byGroup[0], byGroup[1], byGroup[2], byGroup[3], byGroup[4]});
}

BestHand BestOf(std::span<const Card> cards) {
  BestHand best;
  const int n = static_cast<int>(cards.size());
  // The value stays 0 here, below every real hand, since the types start at 1.
  if (n < 5) {
    return best;
  }
  // Every five-card subset, as the two (or fewer) cards left out.
  std::array<Card, 5> pick{};
  for (int a = 0; a < n; ++a) {
    for (int b = a + 1; b < n; ++b) {
      for (int c = b + 1; c < n; ++c) {
        for (int d = c + 1; d < n; ++d) {
          for (int e = d + 1; e < n; ++e) {
            pick = {cards[a], cards[b], cards[c], cards[d], cards[e]};
            const HandValue value = EvaluateFive(pick);
            // Among equal hands the first one tried is kept.
            if (value > best.value) {
              best.value = value;
              best.cards = pick;
            }
          }
        }
      }
    }
  }
  return best;
}

}  // namespace Holdem
