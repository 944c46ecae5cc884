// Hands written as ranks for the tests: "3334T" is three threes, a four and a ten. Repeated ranks take the suits
// spades, hearts, clubs, diamonds in turn, so the first '3' is the three of spades.
#pragma once

#include <string_view>

#include "games/run_fast/rules/card.h"

namespace PaoDeKuai::testing {

inline int RankOfChar(char c) {
  constexpr std::string_view kRanks = "3456789TJQKA2";
  const auto at = kRanks.find(c);
  return at == std::string_view::npos ? 0 : static_cast<int>(at) + 1;
}

inline Cards Parse(std::string_view text) {
  Cards cards;
  int used[16] = {};
  for (const char c : text) {
    const int rank = RankOfChar(c);
    if (rank != 0) {
      cards.push_back(MakeCard(rank, 3 - used[rank]++));
    }
  }
  return cards;
}

}  // namespace PaoDeKuai::testing
