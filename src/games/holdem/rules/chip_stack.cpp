#include "games/holdem/rules/chip_stack.h"

#include <array>

namespace Holdem {

namespace {

// Each decade repeats the same six pictures, from the top of the scale down.
constexpr std::array<Chip, 24> kDenominations{{
    {200000000, 6}, {100000000, 5}, {50000000, 4}, {20000000, 3}, {10000000, 2}, {5000000, 1},
    {2000000, 6},   {1000000, 5},   {500000, 4},   {200000, 3},   {100000, 2},   {50000, 1},
    {20000, 6},     {10000, 5},     {5000, 4},     {2000, 3},     {1000, 2},     {500, 1},
    {200, 6},       {100, 5},       {50, 4},       {20, 3},       {10, 2},       {5, 1},
}};

constexpr int kSmallestShown = 5;

}  // namespace

std::vector<Chip> ChipStack(int amount) {
  std::vector<Chip> chips;
  for (const Chip& denomination : kDenominations) {
    while (amount > kSmallestShown && amount >= denomination.value) {
      chips.push_back(denomination);
      amount -= denomination.value;
    }
  }
  return chips;
}

}  // namespace Holdem
