// How an amount is shown as a stack of chips: greedily over fixed denominations, each with one of six pictures.
#pragma once

#include <vector>

namespace Holdem {

struct Chip {
  int value = 0;
  int picture = 0;  // 1-6: game/holdem/chip/chip<picture>.png
};

// The chips of the stack for amount, largest first. A remainder of 5 or less shows no chip, so 5 or less is empty.
std::vector<Chip> ChipStack(int amount);

}  // namespace Holdem
