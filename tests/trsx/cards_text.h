// Cards written as text in the tests: "A", "2".."9", "T", "J", "Q", "K", each with an optional suit d, c, h or s;
// a card without one takes the next suit of its rank up.
#pragma once

#include <array>
#include <string>

#include "games/common/poker_card.h"
#include "games/trsx/rules/three_card.h"

namespace TRSX {

inline Cards Parse(const std::string& text) {
  const std::string ranks = "A23456789TJQK";
  const std::string suits = "dchs";
  std::array<int, 14> used{};
  Cards cards;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t rank = ranks.find(text[i]);
    if (rank == std::string::npos) {
      continue;
    }
    int suit = used[rank + 1]++;
    if (i + 1 < text.size() && suits.find(text[i + 1]) != std::string::npos) {
      suit = static_cast<int>(suits.find(text[++i]));
    }
    cards.push_back(games::MakeCard(static_cast<int>(rank) + 1, suit));
  }
  return cards;
}

}  // namespace TRSX
