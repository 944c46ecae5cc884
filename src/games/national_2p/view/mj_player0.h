// The two-player local seat: the national local seat with the game's discard, operation and automatic-play requests.
#pragma once

#include "games/mahjong/view/national_local_seat.h"
#include "games/national_2p/messages.h"

namespace GB2PMJ {

class CMJPlayer0 : public MJ::NationalLocalSeat {
 public:
  using NationalLocalSeat::NationalLocalSeat;

 protected:
  void SendDiscard(std::uint8_t tile, bool ready) const override {
    plovex::MSG_GB2PMJ_PUSHCARD_REQUEST request;
    request.tile = tile;
    request.ready = ready;
    Send(request);
  }
  void SendOperation(int code, std::uint8_t tile) const override {
    plovex::MSG_GB2PMJ_OPERATE_REQUEST request;
    request.code = code;
    request.tile = tile;
    Send(request);
  }
  void SendAutoOff() const override {
    plovex::MSG_GB2PMJ_AUTO_REQUEST request;
    request.on = false;
    Send(request);
  }
};

}  // namespace GB2PMJ
