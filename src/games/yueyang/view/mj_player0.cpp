/*
 * Each sender fills one Yueyang request from its arguments and hands it to Send; the auto request
 * made here only ever switches the mode off.
 */
#include "games/yueyang/view/mj_player0.h"

#include "games/yueyang/messages.h"

namespace YYMJ {

void CMJPlayer0::SendDiscard(std::uint8_t tile) const {
  plovex::MSG_YUEYANGMJ_PUSHCARD_REQUEST request;
  request.tile = tile;
  Send(request);
}

void CMJPlayer0::SendOperation(int code, std::uint8_t tile) const {
  plovex::MSG_YUEYANGMJ_OPERATE_REQUEST request;
  request.code = code;
  request.tile = tile;
  Send(request);
}

void CMJPlayer0::SendAutoOff() const {
  plovex::MSG_YUEYANGMJ_AUTO_REQUEST request;
  request.on = false;
  Send(request);
}

}  // namespace YYMJ
