/*
 * Turns offers into an operation bar and the player's touches into a discard. Both offer handlers
 * go through ShowBar, which notes the right to discard and wires the bar's choice to the game's
 * request. touchBegan picks up a hand tile and its copy; touchEnded then reads canDiscard_,
 * touched_ and drag_ to choose between sending, selecting and letting go.
 */
#include "games/mahjong/view/hunan_local_seat.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/view/hunan_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

// Above the seats' tiles, below the end panel.
constexpr int kBarZ = 6;

}  // namespace

HunanLocalSeat::HunanLocalSeat(const HunanSeatLook& look) : LocalSeat(look, 0) {}

HunanLocalSeat::~HunanLocalSeat() = default;

// A higher row lies deeper: column 4 gives 34 in row 0 and 24 in row 1.
int HunanLocalSeat::GetCardDepth(int i) const {
  int col = 0;
  const int row = DiscardRow(i, col);
  return col + 10 * (3 - row);
}

void HunanLocalSeat::NoteDiscardFlag(const Offers& offers) {
  if (AnyBit(offers, MJ_OP_FLAG_DISCARD)) {
    canDiscard_ = true;
  }
}

void HunanLocalSeat::ShowBar(const Offers& offers, int realBits, std::function<void(int, std::uint8_t)> send) {
  // Noted before the early return, so an offer without any of realBits still gives the right to
  // discard although no bar appears.
  NoteDiscardFlag(offers);
  if (!AnyBit(offers, realBits)) {
    return;
  }
  auto bar = MakeBar(offers);
  if (!bar) {
    return;
  }
  // A bar still up from an earlier offer goes first.
  CleanOperBtn();
  bar_ = bar;
  HunanOperationBar* raw = bar.get();
  // The bar stores this callback, so it holds a plain pointer; an owning one would keep the bar
  // alive through itself. The tile is read at the click, after CallFunc has set it.
  bar->setCallBack([raw, send = std::move(send)](int code) { send(code, code == MJ_OP_PASS ? 0 : raw->m_cbOperCard); });
  engine::Node* owner = Parent() != nullptr ? Parent() : this;
  owner->AddChild(bar.get(), kBarZ);
}

void HunanLocalSeat::OnNextPushCard(const Offers& offers) {
  if (look_.drawAlwaysDiscards) {
    canDiscard_ = true;
  }
  ShowBar(offers, look_.drawBarBits, [this](int code, std::uint8_t tile) { SendOperation(code, tile); });
}

void HunanLocalSeat::OnNextOperate(const Offers& offers) {
  ShowBar(offers, look_.barBits, [this](int code, std::uint8_t tile) { SendOperation(code, tile); });
}

void HunanLocalSeat::CleanOperBtn() {
  Drop(bar_);
}

void HunanLocalSeat::CleanHandCard() {
  // The tiles go, and with them the one under the finger and its copy.
  ForgetTouch();
  HunanSeat::CleanHandCard();
}

bool HunanLocalSeat::touchBegan(const engine::Touch& touch) {
  // The copy lies on the scene, above every layer of the table.
  if (TouchTile(touch, engine::Director::instance().RunningScene()) == nullptr) {
    return HunanSeat::touchBegan(touch);
  }
  return true;
}

void HunanLocalSeat::touchEnded(const engine::Touch& touch) {
  if (!canDiscard_ || !touched_ || !drag_) {
    ForgetTouch();
    HunanSeat::touchEnded(touch);
    return;
  }
  engine::Ref<HunanTile> touched = touched_;
  touched->SetVisible(true);
  drag_->SetVisible(false);
  // The order matters: a copy dropped above the line is sent wherever the finger is, a release off
  // the picked tile does nothing, and a release on it sends it only if it was already selected. So
  // the first tap selects and the second discards.
  if (drag_->PositionY() > kDiscardLine) {
    SendDiscard(drag_->m_cbCard);
    return;
  }
  if (GetHandCardFromPt(touch.Location()) != touched.get()) {
    return;
  }
  if (touched->m_bSelected) {
    SendDiscard(touched->m_cbCard);
    return;
  }
  for (const auto& card : hand_) {
    card->SetIsSelect(card == touched, false);
  }
  if (table_ != nullptr) {
    table_->OnPlayerSelectCard(touched.get());
  }
}

}  // namespace MJ
