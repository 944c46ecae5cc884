/*
 * Works on hands as plain card bytes in which only the high four bits, the rank, decide what is
 * counted or tried. FindSet builds on the other two rank helpers: it counts the hand, picks a
 * number for each rank and takes that many cards.
 */
#include "standin/card_sets.h"

#include <algorithm>

namespace standin {

std::array<int, 15> CountByValue(const CardBytes& cards) {
  std::array<int, 15> counts{};
  for (const std::uint8_t card : cards) {
    if ((card >> 4) < 15) {
      ++counts[card >> 4];
    }
  }
  return counts;
}

void TakeValue(const CardBytes& hand, int value, int n, CardBytes& out) {
  for (const std::uint8_t card : hand) {
    if (n > 0 && (card >> 4) == value) {
      out.push_back(card);
      --n;
    }
  }
}

bool RemoveAll(CardBytes& hand, const CardBytes& cards) {
  // Working on a copy leaves the hand untouched when a card is missing, and erasing each match
  // makes duplicates need a card each.
  CardBytes rest = hand;
  for (const std::uint8_t card : cards) {
    const auto found = std::find(rest.begin(), rest.end(), card);
    if (found == rest.end()) {
      return false;
    }
    rest.erase(found);
  }
  hand = std::move(rest);
  return true;
}

bool FindSet(const CardBytes& hand, int size, const std::function<bool(const CardBytes&)>& accept, CardBytes* found) {
  const std::array<int, 15> counts = CountByValue(hand);
  std::array<int, 15> chosen{};
  CardBytes candidate;
  std::function<bool(int, int)> walk = [&](int value, int left) {
    if (left == 0) {
      candidate.clear();
      for (int v = 1; v < 15; ++v) {
        TakeValue(hand, v, chosen[v], candidate);
      }
      if (accept(candidate)) {
        if (found != nullptr) {
          *found = candidate;
        }
        return true;
      }
      return false;
    }
    if (value >= 15) {
      return false;
    }
    // The largest number goes first, so ranks 3, 3, 4 with size 2 try 3-3 before 3-4.
    for (int n = std::min(counts[value], left); n >= 0; --n) {
      chosen[value] = n;
      if (walk(value + 1, left - n)) {
        return true;
      }
    }
    chosen[value] = 0;
    return false;
  };
  return walk(1, size);
}

}  // namespace standin
