#include "games/mahjong/view/hunan_local_seat.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/view/hunan_table.h"
#include "games/mahjong/view/table_parts.h"
#include "services/net_manage_interface.h"

namespace MJ {

namespace {

// Above the seats' tiles, below the end panel.
constexpr int kBarZ = 6;
constexpr int kAutoZ = 200;
constexpr int kDragZ = 1000;

HunanLocalSeat::RequestSink& Sink() {
  static HunanLocalSeat::RequestSink sink;
  return sink;
}

}  // namespace

void HunanLocalSeat::SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

void HunanLocalSeat::Send(const trivem::MessageWithOpcode& record) {
  if (Sink()) {
    Sink()(record);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(record);
}

HunanLocalSeat::HunanLocalSeat(const HunanSeatLook& look) : HunanSeat(look, 0) {}

HunanLocalSeat::~HunanLocalSeat() = default;

void HunanLocalSeat::OnExit() {
  // The drag copy lies on the scene, not the seat: it goes while the scene is still there.
  Drop(drag_);
  HunanSeat::OnExit();
}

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

void HunanLocalSeat::ForgetTouch() {
  if (touched_) {
    touched_->SetVisible(true);
    touched_ = nullptr;
  }
  Drop(drag_);
  tileTouch_ = false;
}

void HunanLocalSeat::DeselectAll() {
  for (const auto& card : hand_) {
    card->SetIsSelect(false, false);
  }
}

void HunanLocalSeat::CleanHandCard() {
  // The tiles go, and with them the one under the finger and its copy.
  ForgetTouch();
  HunanSeat::CleanHandCard();
}

void HunanLocalSeat::Reset() {
  HunanSeat::Reset();
  canDiscard_ = false;
  ForgetTouch();
  CleanOperBtn();
  SetIsAuto(false);
}

void HunanLocalSeat::OnPushCard(std::uint8_t tile) {
  ForgetTouch();
  DeselectAll();
  HunanSeat::OnPushCard(tile);
  canDiscard_ = false;
  CleanOperBtn();
}

void HunanLocalSeat::OnOperate(int code, std::uint8_t tile) {
  CleanOperBtn();
  ForgetTouch();
  if (code == MJ_OP_PASS) {
    return;
  }
  canDiscard_ = false;
  DeselectAll();
  SortHand(false);
  HunanSeat::OnOperate(code, tile);
  canDiscard_ = false;
  CleanOperBtn();
}

void HunanLocalSeat::SetIsAuto(bool on) {
  if (!on) {
    Drop(autoCover_);
    Drop(autoButton_);
    return;
  }
  if (autoCover_ || autoButton_) {
    return;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  autoCover_ = engine::Sprite::Create(look_.autoCover);
  if (autoCover_) {
    autoCover_->SetAnchorPoint({0, 0});
    autoCover_->SetPosition(0, 0);
    autoCover_->SetScale(w.width / 10, s);
    AddChild(autoCover_, kAutoZ);
  }
  autoButton_ = ui::CButton::create(look_.autoButton);
  if (autoButton_) {
    autoButton_->SetScale(s);
    autoButton_->SetPosition(w.width / 2, 70 * s);
    autoButton_->m_nPressStyle = ui::CButton::kPressShrink;
    autoButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnAutoClick(); });
    AddChild(autoButton_, kAutoZ);
  }
}

void HunanLocalSeat::OnAutoClick() {
  SendAutoOff();
}

void HunanLocalSeat::CloseCard() {
  for (const auto& card : hand_) {
    card->CloseCard();
  }
}

void HunanLocalSeat::OpenCard() {
  ShowFaces(hand_);
}

HunanTile* HunanLocalSeat::GetHandCardFromPt(engine::Vec2 point) const {
  return TileUnder(hand_, point);
}

bool HunanLocalSeat::touchBegan(const engine::Touch& touch) {
  ForgetTouch();
  HunanTile* card = canDiscard_ ? GetHandCardFromPt(touch.Location()) : nullptr;
  if (card == nullptr || !card->m_bCanSelect) {
    return HunanSeat::touchBegan(touch);
  }
  touched_ = card;
  tileTouch_ = true;
  drag_ = HunanTile::create(card->m_cbCard, 0, BaseMJCard::kHand);
  if (drag_) {
    drag_->SetScale(games::S());
    drag_->SetVisible(false);
    if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
      scene->AddChild(drag_.get(), kDragZ);
    }
  }
  dragOffset_ = touch.Location() - card->Position();
  for (const auto& other : hand_) {
    if (other.get() != card) {
      other->SetIsSelect(false, false);
    }
  }
  return true;
}

void HunanLocalSeat::touchMoved(const engine::Touch& touch) {
  if (!touched_ || !drag_) {
    return;
  }
  touched_->SetVisible(false);
  drag_->SetVisible(true);
  drag_->SetPosition(touch.Location() - dragOffset_);
}

void HunanLocalSeat::touchEnded(const engine::Touch& touch) {
  if (!tileTouch_ || !canDiscard_ || !touched_ || !drag_) {
    ForgetTouch();
    HunanSeat::touchEnded(touch);
    return;
  }
  engine::Ref<HunanTile> touched = touched_;
  touched->SetVisible(true);
  drag_->SetVisible(false);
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
