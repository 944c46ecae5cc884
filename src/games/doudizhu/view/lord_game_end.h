// The end panel of a Dou Di Zhu hand: the shedding tables' panel in the game's own pictures.
#pragma once

#include "games/doudizhu/view/game_end_data.h"
#include "games/shedding/end_panel.h"

namespace DDZ {

class CLordGameEnd : public shedding::EndPanel {
 public:
  static engine::Ref<CLordGameEnd> create();
  CLordGameEnd() : shedding::EndPanel("game/Lord/") {}
};

}  // namespace DDZ
