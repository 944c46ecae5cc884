/*
 * Hands out the end panel only when its init succeeds, and null otherwise.
 */
#include "games/run_fast/view/run_game_end.h"

namespace PaoDeKuai {

engine::Ref<CHuNanRunGameEnd> CHuNanRunGameEnd::create() {
  auto panel = engine::MakeRef<CHuNanRunGameEnd>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

}  // namespace PaoDeKuai
