// The seats of the Changsha table: the Hunan seats with the bird mark, the opening-hand wins and their tags.
#pragma once

#include "games/changsha/view/mj_card.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/mahjong/view/hunan_seat.h"

namespace CSMJ {

using MJPlayer = MJ::HunanSeat;
using MJ::Offers;
using MJ::Tiles;

// Changsha's part of what the Hunan seats share.
extern const MJ::HunanSeatLook kSeatLook;

}  // namespace CSMJ
