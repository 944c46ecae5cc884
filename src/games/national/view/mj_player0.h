// The national local seat: the family's local seat with the game's discard, operation and automatic-play requests.
#pragma once

#include "games/mahjong/view/national_local_seat.h"
#include "games/national/messages.h"

namespace GBMJ {

using CMJPlayer0 = MJ::NationalRequestSeat<plovex::MSG_GBMJ_PUSHCARD_REQUEST, plovex::MSG_GBMJ_OPERATE_REQUEST,
                                           plovex::MSG_GBMJ_AUTO_REQUEST>;

}  // namespace GBMJ
