// The national ready-hand panel: the base panel over the game's red tiles.
#pragma once

#include "games/mahjong/view/game_hu_panel.h"
#include "games/national/view/mj_card.h"

namespace GBMJ {

class HuInfoPanel : public MJ::GameHuPanel<HuInfoPanel, MJCard> {};

}  // namespace GBMJ
