#include "games/changsha/view/mj_player0.h"

namespace CSMJ {

namespace {

// Opening-hand and last-tile offers put up a bar for any of the low twelve bits.
constexpr int kBarBits = 0xFFF;

}  // namespace

void CMJPlayer0::OnNextOperateQishouhu(const Offers& offers) {
  ShowBar(offers, kBarBits, SendChoice<plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST>);
}

void CMJPlayer0::OnNextOperateYaoHaidi(const Offers& offers) {
  ShowBar(offers, kBarBits, SendChoice<plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST>);
}

}  // namespace CSMJ
