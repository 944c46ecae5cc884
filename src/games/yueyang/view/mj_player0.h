// The local player's seat at the bottom of the Yueyang table: the Hunan local seat sending the game's requests.
#pragma once

#include "games/mahjong/view/hunan_local_seat.h"
#include "games/yueyang/messages.h"
#include "games/yueyang/view/widgets.h"

namespace YYMJ {

using MJPlayer = MJ::HunanSeat;
using MJ::Offers;
using MJ::Tiles;

// Yueyang's part of what the Hunan seats share.
extern const MJ::HunanSeatLook kSeatLook;

class CMJPlayer0
    : public MJ::HunanLocalSeatOf<CPGButton, plovex::MSG_YUEYANGMJ_PUSHCARD_REQUEST,
                                  plovex::MSG_YUEYANGMJ_OPERATE_REQUEST, plovex::MSG_YUEYANGMJ_AUTO_REQUEST> {
 public:
  static constexpr const char* kAutoCover = "game/yymj/operBtn/autoBg.png";
  static constexpr const char* kAutoButton = "game/yymj/operBtn/auto.png";

  CMJPlayer0() : HunanLocalSeatOf(kSeatLook) {}

  void ClearOperBtn() { CleanOperBtn(); }
};

}  // namespace YYMJ
