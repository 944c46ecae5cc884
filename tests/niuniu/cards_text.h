// Cards written as text in the tests: "A", "2".."9", "T", "J", "Q", "K"; a repeated rank takes the next suit up.
#pragma once

#include <array>
#include <string>

#include "games/niuniu/rules/niu_hand.h"

namespace NN {

inline Cards Parse(const std::string& text) {
  const std::string ranks = "A23456789TJQK";
  std::array<int, 14> used{};
  Cards cards;
  for (char c : text) {
    const int rank = static_cast<int>(ranks.find(c)) + 1;
    cards.push_back(games::MakeCard(rank, used[rank]++));
  }
  return cards;
}

}  // namespace NN
