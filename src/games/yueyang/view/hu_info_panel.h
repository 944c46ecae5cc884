// The Yueyang ready-hand panel: the base panel with the game's tiles and no fan line under a winning tile.
#pragma once

#include <string>

#include "games/mahjong/view/game_hu_panel.h"
#include "games/yueyang/view/widgets.h"

namespace YYMJ {

class HuInfoPanel : public MJ::GameHuPanel<HuInfoPanel, MJCard> {
 public:
  std::string GetFanName() const override { return {}; }
};

}  // namespace YYMJ
