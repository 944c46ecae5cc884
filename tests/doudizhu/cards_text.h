// Cards written as text in the tests: "3".."9", "T", "J", "Q", "K", "A", "2", "s" the small joker, "b" the big one.
#pragma once

#include <array>
#include <string>

#include "games/doudizhu/rules/card.h"

namespace DDZ {

// A repeated rank takes the next suit; spaces only group the text.
inline Cards Parse(const std::string& text) {
  const std::string ranks = "3456789TJQKA2";
  std::array<int, 16> used{};
  Cards cards;
  for (char c : text) {
    if (c == ' ') {
      continue;
    }
    if (c == 's') {
      cards.push_back(kSmallJoker);
    } else if (c == 'b') {
      cards.push_back(kBigJoker);
    } else {
      const int value = static_cast<int>(ranks.find(c)) + 1;
      cards.push_back(MakeCard(value, used[value]++));
    }
  }
  return cards;
}

// The ranks of cards, in their order.
inline std::string Text(const Cards& cards) {
  const std::string ranks = "3456789TJQKA2";
  std::string text;
  for (std::uint8_t card : cards) {
    if (card == kSmallJoker) {
      text += 's';
    } else if (card == kBigJoker) {
      text += 'b';
    } else {
      text += ranks.at(static_cast<std::size_t>(CardValue(card) - 1));
    }
  }
  return text;
}

}  // namespace DDZ
