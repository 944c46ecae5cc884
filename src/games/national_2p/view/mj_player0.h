// The two-player local seat: the national local seat with the game's discard, operation and automatic-play requests.
#pragma once

#include "games/mahjong/view/national_local_seat.h"
#include "games/national_2p/messages.h"

namespace GB2PMJ {

using CMJPlayer0 = MJ::NationalRequestSeat<plovex::MSG_GB2PMJ_PUSHCARD_REQUEST, plovex::MSG_GB2PMJ_OPERATE_REQUEST,
                                           plovex::MSG_GB2PMJ_AUTO_REQUEST>;

}  // namespace GB2PMJ
