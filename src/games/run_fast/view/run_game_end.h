// The end panel of a run-fast hand: the shedding tables' panel in the game's own pictures.
#pragma once

#include "games/shedding/end_panel.h"

namespace PaoDeKuai {

using shedding::GameEndData;

class CHuNanRunGameEnd : public shedding::EndPanel {
 public:
  static engine::Ref<CHuNanRunGameEnd> create();
  // The gold changes start rising a second after the result is set.
  CHuNanRunGameEnd() : shedding::EndPanel("game/hunanpaodekuai/", 1.0f) {}
};

}  // namespace PaoDeKuai
