// A valid army chess layout drawn from a seeded generator, the same for a seed on every run.
#pragma once

#include <random>

#include "games/army_chess/rules/game_logic.h"

namespace Kardombel::testing {

inline Layout SeededLayout(unsigned seed) {
  std::mt19937 generator(seed);
  Layout layout;
  GameLogic::RandomLayout(layout, [&generator] { return static_cast<long>(generator() >> 1); });
  return layout;
}

}  // namespace Kardombel::testing
