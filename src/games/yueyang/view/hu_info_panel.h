// The Yueyang ready-hand panel: the Hunan panel with no fan line under a winning tile.
#pragma once

#include <string>

#include "games/mahjong/view/hunan_hu_panel.h"

namespace YYMJ {

class HuInfoPanel : public MJ::HunanHuPanel<HuInfoPanel> {
 public:
  std::string GetFanName() const override { return {}; }
};

}  // namespace YYMJ
