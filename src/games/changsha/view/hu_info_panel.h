// The Changsha ready-hand panel: the Hunan panel with the base's fan line under a winning tile.
#pragma once

#include "games/mahjong/view/hunan_hu_panel.h"

namespace CSMJ {

class HuInfoPanel : public MJ::HunanHuPanel<HuInfoPanel> {};

}  // namespace CSMJ
