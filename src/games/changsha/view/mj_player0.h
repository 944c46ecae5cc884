// The local player's seat at the bottom of the Changsha table: the Hunan local seat with the opening-hand and
// last-tile offers, sending the game's requests.
#pragma once

#include "games/changsha/view/cpg_button.h"
#include "games/changsha/view/mj_player.h"
#include "games/mahjong/view/hunan_local_seat.h"

namespace CSMJ {

class CMJPlayer0 : public MJ::HunanLocalSeat {
 public:
  static constexpr const char* kAutoCover = "game/csmj/operBtn/autoBg.png";
  static constexpr const char* kAutoButton = "game/csmj/operBtn/auto.png";

  CMJPlayer0() : HunanLocalSeat(kSeatLook) {}

  void OnNextOperateQishouhu(const Offers& offers) override;
  void OnNextOperateYaoHaidi(const Offers& offers) override;

  CPGButton* operBar() const { return static_cast<CPGButton*>(bar()); }

 protected:
  engine::Ref<MJ::HunanOperationBar> MakeBar(const std::vector<MJ::MJ_OPERATE>& offers) const override;
  void SendDiscard(std::uint8_t tile) const override;
  void SendOperation(int code, std::uint8_t tile) const override;
  void SendAutoOff() const override;
};

}  // namespace CSMJ
