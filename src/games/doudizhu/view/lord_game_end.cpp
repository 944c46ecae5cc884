/*
 * Builds the end panel, giving null rather than a panel whose init failed.
 */
#include "games/doudizhu/view/lord_game_end.h"

namespace DDZ {

engine::Ref<CLordGameEnd> CLordGameEnd::create() {
  auto panel = engine::MakeRef<CLordGameEnd>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

}  // namespace DDZ
