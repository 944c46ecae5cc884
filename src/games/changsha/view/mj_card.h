// A Changsha mahjong tile: the Hunan tile with the yellow back.
#pragma once

#include "games/mahjong/view/hunan_tile.h"

namespace CSMJ {

using MJCard = MJ::HunanTile;

}  // namespace CSMJ
