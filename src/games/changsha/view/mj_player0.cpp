#include "games/changsha/view/mj_player0.h"

#include "games/changsha/messages.h"

namespace CSMJ {

namespace {

// Opening-hand and last-tile offers put up a bar for any of the low twelve bits.
constexpr int kBarBits = 0xFFF;

template <class Request>
void SendChoice(int code, std::uint8_t tile) {
  Request request;
  request.code = code;
  request.tile = tile;
  MJ::HunanLocalSeat::Send(request);
}

}  // namespace

void CMJPlayer0::OnNextOperateQishouhu(const Offers& offers) {
  ShowBar(offers, kBarBits, SendChoice<plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST>);
}

void CMJPlayer0::OnNextOperateYaoHaidi(const Offers& offers) {
  ShowBar(offers, kBarBits, SendChoice<plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST>);
}

engine::Ref<MJ::HunanOperationBar> CMJPlayer0::MakeBar(const std::vector<MJ::MJ_OPERATE>& offers) const {
  return CPGButton::create(offers);
}

void CMJPlayer0::SendDiscard(std::uint8_t tile) const {
  plovex::MSG_CSMJ_PUSHCARD_REQUEST request;
  request.tile = tile;
  Send(request);
}

void CMJPlayer0::SendOperation(int code, std::uint8_t tile) const {
  SendChoice<plovex::MSG_CSMJ_OPERATE_REQUEST>(code, tile);
}

void CMJPlayer0::SendAutoOff() const {
  plovex::MSG_CSMJ_AUTO_REQUEST request;
  request.on = false;
  Send(request);
}

}  // namespace CSMJ
