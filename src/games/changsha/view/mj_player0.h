// The local player's seat at the bottom of the Changsha table: the Hunan local seat with the opening-hand and
// last-tile offers, sending the game's requests.
#pragma once

#include "games/changsha/messages.h"
#include "games/changsha/view/cpg_button.h"
#include "games/changsha/view/mj_player.h"
#include "games/mahjong/view/hunan_local_seat.h"

namespace CSMJ {

class CMJPlayer0 : public MJ::HunanLocalSeatOf<CPGButton, plovex::MSG_CSMJ_PUSHCARD_REQUEST,
                                               plovex::MSG_CSMJ_OPERATE_REQUEST, plovex::MSG_CSMJ_AUTO_REQUEST> {
 public:
  static constexpr const char* kAutoCover = "game/csmj/operBtn/autoBg.png";
  static constexpr const char* kAutoButton = "game/csmj/operBtn/auto.png";

  CMJPlayer0() : HunanLocalSeatOf(kSeatLook) {}

  void OnNextOperateQishouhu(const Offers& offers) override;
  void OnNextOperateYaoHaidi(const Offers& offers) override;
};

}  // namespace CSMJ
