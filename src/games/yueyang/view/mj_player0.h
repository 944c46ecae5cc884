// The local player's seat at the bottom of the Yueyang table: the Hunan local seat sending the game's requests.
#pragma once

#include "games/mahjong/view/hunan_local_seat.h"
#include "games/yueyang/view/widgets.h"

namespace YYMJ {

using MJPlayer = MJ::HunanSeat;
using MJ::Offers;
using MJ::Tiles;

// Yueyang's part of what the Hunan seats share.
extern const MJ::HunanSeatLook kSeatLook;

class CMJPlayer0 : public MJ::HunanLocalSeat {
 public:
  static constexpr const char* kAutoCover = "game/yymj/operBtn/autoBg.png";
  static constexpr const char* kAutoButton = "game/yymj/operBtn/auto.png";

  CMJPlayer0() : HunanLocalSeat(kSeatLook) {}

  CPGButton* operBar() const { return static_cast<CPGButton*>(bar()); }
  void ClearOperBtn() { CleanOperBtn(); }

 protected:
  engine::Ref<MJ::HunanOperationBar> MakeBar(const std::vector<MJ::MJ_OPERATE>& offers) const override {
    return CPGButton::create(offers);
  }
  void SendDiscard(std::uint8_t tile) const override;
  void SendOperation(int code, std::uint8_t tile) const override;
  void SendAutoOff() const override;
};

}  // namespace YYMJ
