// The national local seat: the family's local seat with the game's discard, operation and automatic-play requests.
#pragma once

#include "games/mahjong/view/national_local_seat.h"
#include "games/national/messages.h"

namespace GBMJ {

class CMJPlayer0 : public MJ::NationalLocalSeat {
 public:
  using NationalLocalSeat::NationalLocalSeat;

 protected:
  // The game has no ting mode: a discard never declares a ready hand.
  void SendDiscard(std::uint8_t tile, bool) const override {
    plovex::MSG_GBMJ_PUSHCARD_REQUEST request;
    request.tile = tile;
    Send(request);
  }
  void SendOperation(int code, std::uint8_t tile) const override {
    plovex::MSG_GBMJ_OPERATE_REQUEST request;
    request.code = code;
    request.tile = tile;
    Send(request);
  }
  void SendAutoOff() const override {
    plovex::MSG_GBMJ_AUTO_REQUEST request;
    request.on = false;
    Send(request);
  }
};

}  // namespace GBMJ
