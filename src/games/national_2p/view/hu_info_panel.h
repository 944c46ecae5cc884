// The two-player ready-hand panel: the base panel over the game's tiles.
#pragma once

#include "games/mahjong/view/game_hu_panel.h"
#include "games/national_2p/view/mj_card.h"

namespace GB2PMJ {

class HuInfoPanel : public MJ::GameHuPanel<HuInfoPanel, MJCard> {};

}  // namespace GB2PMJ
