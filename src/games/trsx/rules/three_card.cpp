/*
 * Picks the strongest three-card group out of a hand and classifies three cards already placed.
 * GetMaxJH sorts the hand from the highest byte down and tries the finders in type order until one
 * returns three cards. Apart from GetThreeCard, the finders filter the output of Triples and let a
 * selection function keep one triple. Those selections take the ranks of a triple as already
 * descending, with the ace lowest, so a finder called directly needs a sorted hand too.
 */
#include "games/trsx/rules/three_card.h"

#include <algorithm>
#include <array>
#include <functional>

#include "games/common/poker_card.h"

namespace TRSX {

namespace {

using games::CardRank;
using games::CardSuit;

struct Triple {
  std::uint8_t first;
  std::uint8_t second;
  std::uint8_t third;
  int a() const { return CardRank(first); }
  int b() const { return CardRank(second); }
  int c() const { return CardRank(third); }
  Cards cards() const { return {first, second, third}; }
};

// The 20 triples of positions i < j < k of the hand, in lexicographic order; the cards keep the hand's order.
std::vector<Triple> Triples(const Cards& hand, const std::function<bool(const Triple&)>& keep) {
  std::vector<Triple> out;
  const std::size_t n = hand.size();
  // The bounds add to the index instead of subtracting from n, so a hand of fewer than three cards
  // gives an empty list and no unsigned wrap-around.
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      for (std::size_t k = j + 1; k < n; ++k) {
        const Triple t{hand[i], hand[j], hand[k]};
        if (keep(t)) {
          out.push_back(t);
        }
      }
    }
  }
  return out;
}

bool OneSuit(const Triple& t) {
  return CardSuit(t.first) == CardSuit(t.second) && CardSuit(t.second) == CardSuit(t.third);
}

bool Straight(const Triple& t) {
  return IsStraight(t.a(), t.b(), t.c());
}

// K-Q-A first, then A-2-3 (the last straight a descending hand enumerates), then by the highest card; the first of
// two equal straights stays. Non-straights are skipped.
Cards StraightSelection(const std::vector<Triple>& candidates) {
  Cards best;
  int top = 0;
  for (const Triple& t : candidates) {
    if (!Straight(t)) {
      continue;
    }
    if (t.c() == games::kRankAce) {
      if (t.a() == games::kRankKing) {
        best = t.cards();
        // 1 marks K-Q-A as found and blocks every other straight. It cannot clash with a real top,
        // because a straight without an ace is headed by at least a 4.
        top = 1;
      } else if (top != 1) {
        // top stays as it was: with 9-8-7 and 3-2-A in the hand, 9-8-7 sets it to 9 and 3-2-A
        // still replaces the cards. This relies on the descending order, in which no higher
        // straight can follow 3-2-A.
        best = t.cards();
      }
    } else if (top != 1 && t.a() > top) {
      best = t.cards();
      top = t.a();
    }
  }
  return best;
}

// A triple holding an ace counts ace-high and beats every triple without one; equal keys keep the first found.
Cards HighCardSelection(const std::vector<Triple>& candidates) {
  Cards best;
  std::array<int, 3> key{0, 0, 0};
  for (const Triple& t : candidates) {
    if (t.c() == games::kRankAce) {
      if (key[0] != 1 || std::array<int, 2>{t.a(), t.b()} > std::array<int, 2>{key[1], key[2]}) {
        best = t.cards();
        // A leading 1 means ace-high. After K-Q-J, the triple K-9-A takes over with {1, K, 9};
        // from then on only an ace triple with better other cards can replace it.
        key = {1, t.a(), t.b()};
      }
    } else if (key[0] != 1 && std::array<int, 3>{t.a(), t.b(), t.c()} > key) {
      best = t.cards();
      key = {t.a(), t.b(), t.c()};
    }
  }
  return best;
}

// Aces beat every other pair; equal pairs go by the kicker's rank (an ace kicker counts 1); ties keep the first.
Cards PairSelection(const std::vector<Triple>& candidates) {
  Cards best;
  // 0 means no pair yet, 1 a pair of aces, anything else the rank of the pair.
  int pair = 0;
  int kicker = 0;
  for (const Triple& t : candidates) {
    // Stops a triple scored by its front pair from being scored again by its back pair, which can
    // only happen when all three ranks are equal.
    bool handled = false;
    if (t.a() == t.b()) {
      if (t.a() == games::kRankAce) {
        handled = true;
        if (pair != 1 || t.c() > kicker) {
          best = t.cards();
          kicker = t.c();
          pair = 1;
        }
      } else if (pair != 1) {
        handled = true;
        if (t.a() > pair) {
          best = t.cards();
          pair = t.a();
          kicker = t.c();
        } else if (t.a() == pair && t.c() > kicker) {
          best = t.cards();
          kicker = t.c();
        }
      }
    }
    if (handled || t.b() != t.c()) {
      continue;
    }
    if (t.b() == games::kRankAce) {
      if (pair != 1 || t.a() > kicker) {
        best = t.cards();
        kicker = t.a();
        pair = 1;
      }
    } else if (pair != 1) {
      // Here the kicker is the front card. From K-9-9-5, K-9-9 sets pair 9 with kicker K, and the
      // later 9-9-5 fails with its kicker 5.
      if (t.b() > pair) {
        best = t.cards();
        pair = t.b();
        kicker = t.a();
      } else if (t.b() == pair && t.a() > kicker) {
        best = t.cards();
        kicker = t.a();
      }
    }
  }
  return best;
}

Cards Only(const std::vector<Triple>& candidates) {
  return candidates.empty() ? Cards{} : candidates.front().cards();
}

}  // namespace

bool IsStraight(int a, int b, int c) {
  // 3-2-A passes the first test because the ace ranks 1; K-Q-A needs a case of its own for the
  // same reason.
  return (a == b + 1 && b == c + 1) || (a == games::kRankKing && b == games::kRankKing - 1 && c == games::kRankAce);
}

int ClassifyThree(const Cards& three) {
  if (three.size() != kGroupSize) {
    return kJhNone;
  }
  Cards sorted = three;
  std::sort(sorted.begin(), sorted.end(), std::greater<>());
  const int a = CardRank(sorted[0]);
  const int b = CardRank(sorted[1]);
  const int c = CardRank(sorted[2]);
  if (a == b && b == c) {
    return kJhTriple;
  }
  // Suits are tested before pairs and 5-3-2, so 5-3-2 in one suit is a flush and only mixed suits
  // can reach kJhMixed532.
  if (CardSuit(sorted[0]) == CardSuit(sorted[1]) && CardSuit(sorted[1]) == CardSuit(sorted[2])) {
    return IsStraight(a, b, c) ? kJhStraightFlush : kJhFlush;
  }
  if (IsStraight(a, b, c)) {
    return kJhStraight;
  }
  if (a == b || b == c || a == c) {
    return kJhPair;
  }
  if (a == 5 && b == 3 && c == 2) {
    return kJhMixed532;
  }
  return kJhHighCard;
}

Cards GetThreeCard(const Cards& hand) {
  std::vector<Cards> found;
  // A group needs two more cards behind its first one, so in six cards it starts at position 3 at
  // the latest.
  for (std::size_t i = 0; i < 4 && i < hand.size(); ++i) {
    Cards same{hand[i]};
    for (std::size_t j = i + 1; j < hand.size(); ++j) {
      if (CardRank(hand[j]) == CardRank(hand[i])) {
        same.push_back(hand[j]);
      }
    }
    if (same.size() == 4) {
      // Four of a kind gives up its last card. From 9-9-9-9-5-3 the first position yields three
      // nines and the second yields three again, so found holds two groups of one rank.
      same.pop_back();
    }
    if (same.size() == kGroupSize) {
      found.push_back(same);
    }
  }
  if (found.empty()) {
    return {};
  }
  if (found.size() >= 2) {
    // The front group has the higher rank in a sorted hand, except that aces sort last and still
    // win: K-K-K-A-A-A gives the aces.
    return CardRank(found.back()[0]) == games::kRankAce ? found.back() : found.front();
  }
  return found.front();
}

Cards GetSameColorLine(const Cards& hand) {
  const std::vector<Triple> candidates = Triples(hand, OneSuit);
  if (candidates.size() == 1) {
    // One suit alone does not make a straight, so even a lone candidate has to be tested.
    return Straight(candidates.front()) ? candidates.front().cards() : Cards{};
  }
  return StraightSelection(candidates);
}

// A straight in one suit passes this filter as well; GetMaxJH reports it as the better type only
// because GetSameColorLine runs earlier.
Cards GetSameColor(const Cards& hand) {
  const std::vector<Triple> candidates = Triples(hand, OneSuit);
  return candidates.size() < 2 ? Only(candidates) : HighCardSelection(candidates);
}

Cards GetLine(const Cards& hand) {
  const std::vector<Triple> candidates = Triples(hand, Straight);
  return candidates.size() < 2 ? Only(candidates) : StraightSelection(candidates);
}

Cards GetPair(const Cards& hand) {
  const std::vector<Triple> candidates =
      Triples(hand, [](const Triple& t) { return t.a() == t.b() || t.b() == t.c() || t.a() == t.c(); });
  return candidates.size() < 2 ? Only(candidates) : PairSelection(candidates);
}

Cards GetNoSame(const Cards& hand) {
  return HighCardSelection(Triples(hand, [](const Triple&) { return true; }));
}

BestThree GetMaxJH(Cards hand) {
  std::sort(hand.begin(), hand.end(), std::greater<>());
  using Finder = Cards (*)(const Cards&);
  // The order must follow the type values, since the type is computed from the index: GetLine at
  // index 3 gives 3 + 1, kJhStraight. A 5-3-2 found here is therefore reported as kJhHighCard,
  // never as kJhMixed532.
  constexpr std::array<Finder, 6> kFinders = {GetThreeCard, GetSameColorLine, GetSameColor,
                                              GetLine,      GetPair,          GetNoSame};
  for (std::size_t i = 0; i < kFinders.size(); ++i) {
    Cards found = kFinders[i](hand);
    if (found.size() == kGroupSize) {
      return {std::move(found), static_cast<int>(i) + kJhTriple};
    }
  }
  return {};
}

}  // namespace TRSX
