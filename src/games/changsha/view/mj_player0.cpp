#include "games/changsha/view/mj_player0.h"

#include <algorithm>

#include "engine/input/touch.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/changsha/view/game_table.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/view/table_parts.h"
#include "services/net_manage_interface.h"

namespace CSMJ {

namespace {

// The offers that put up a bar: in a draw every real operation but the last tile, elsewhere any of the low twelve
// bits.
constexpr int kDrawBarBits = 0xFFF & ~MJ::MJ_OP_HAIDI;
constexpr int kBarBits = 0xFFF;
// Above the seats' tiles, below the end panel.
constexpr int kBarZ = 6;
constexpr int kAutoZ = 200;
constexpr int kDragZ = 1000;

CMJPlayer0::RequestSink& Sink() {
  static CMJPlayer0::RequestSink sink;
  return sink;
}

void Send(const trivem::MessageWithOpcode& record) {
  if (Sink()) {
    Sink()(record);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(record);
}

template <class Request>
void SendChoice(int code, std::uint8_t tile) {
  Request request;
  request.code = code;
  request.tile = tile;
  Send(request);
}

bool AnyBit(const Offers& offers, int bits) {
  return std::any_of(offers.begin(), offers.end(),
                     [bits](const plovex::CSMJ_OPERATE& offer) { return (offer.code.value() & bits) != 0; });
}

}  // namespace

void CMJPlayer0::SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

CMJPlayer0::CMJPlayer0() : MJPlayer(0) {}

CMJPlayer0::~CMJPlayer0() = default;

void CMJPlayer0::OnExit() {
  // The drag copy lies on the scene, not the seat: it goes while the scene is still there.
  MJ::Drop(drag_);
  MJPlayer::OnExit();
}

int CMJPlayer0::GetCardDepth(int i) const {
  int col = 0;
  const int row = MJ::DiscardRow(i, col);
  return col + 10 * (3 - row);
}

void CMJPlayer0::NoteDiscardFlag(const Offers& offers) {
  if (AnyBit(offers, MJ::MJ_OP_FLAG_DISCARD)) {
    canDiscard_ = true;
  }
}

void CMJPlayer0::ShowBar(const Offers& offers, int realBits, BarKind kind) {
  NoteDiscardFlag(offers);
  if (!AnyBit(offers, realBits)) {
    return;
  }
  std::vector<MJ::MJ_OPERATE> choices;
  choices.reserve(offers.size());
  for (const auto& offer : offers) {
    choices.push_back({offer.code.value(), offer.tile.value()});
  }
  auto bar = CPGButton::create(choices);
  if (!bar) {
    return;
  }
  // A bar still up from an earlier offer goes first.
  CleanOperBtn();
  bar_ = bar;
  CPGButton* raw = bar.get();
  bar->setCallBack([raw, kind](int code) {
    const std::uint8_t tile = code == MJ::MJ_OP_PASS ? 0 : raw->m_cbOperCard;
    switch (kind) {
      case BarKind::kOperate:
        SendChoice<plovex::MSG_CSMJ_OPERATE_REQUEST>(code, tile);
        break;
      case BarKind::kOpening:
        SendChoice<plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST>(code, tile);
        break;
      case BarKind::kLastTile:
        SendChoice<plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST>(code, tile);
        break;
    }
  });
  engine::Node* owner = Parent() != nullptr ? Parent() : this;
  owner->AddChild(bar.get(), kBarZ);
}

void CMJPlayer0::OnNextPushCard(const Offers& offers) {
  ShowBar(offers, kDrawBarBits, BarKind::kOperate);
}

void CMJPlayer0::OnNextOperate(const Offers& offers) {
  ShowBar(offers, kBarBits, BarKind::kOperate);
}

void CMJPlayer0::OnNextOperateQishouhu(const Offers& offers) {
  ShowBar(offers, kBarBits, BarKind::kOpening);
}

void CMJPlayer0::OnNextOperateYaoHaidi(const Offers& offers) {
  ShowBar(offers, kBarBits, BarKind::kLastTile);
}

void CMJPlayer0::CleanOperBtn() {
  MJ::Drop(bar_);
}

void CMJPlayer0::ForgetTouch() {
  if (touched_) {
    touched_->SetVisible(true);
    touched_ = nullptr;
  }
  MJ::Drop(drag_);
  tileTouch_ = false;
}

void CMJPlayer0::DeselectAll() {
  for (const auto& card : hand_) {
    card->SetIsSelect(false, false);
  }
}

void CMJPlayer0::CleanHandCard() {
  // The tiles go, and with them the one under the finger and its copy.
  ForgetTouch();
  MJPlayer::CleanHandCard();
}

void CMJPlayer0::Reset() {
  MJPlayer::Reset();
  canDiscard_ = false;
  ForgetTouch();
  CleanOperBtn();
  SetIsAuto(false);
}

void CMJPlayer0::OnPushCard(std::uint8_t tile) {
  ForgetTouch();
  DeselectAll();
  MJPlayer::OnPushCard(tile);
  canDiscard_ = false;
  CleanOperBtn();
}

void CMJPlayer0::OnOperate(int code, std::uint8_t tile) {
  CleanOperBtn();
  ForgetTouch();
  if (code == MJ::MJ_OP_PASS) {
    return;
  }
  canDiscard_ = false;
  DeselectAll();
  SortHand(false);
  MJPlayer::OnOperate(code, tile);
  canDiscard_ = false;
  CleanOperBtn();
}

void CMJPlayer0::SetIsAuto(bool on) {
  if (!on) {
    MJ::Drop(autoCover_);
    MJ::Drop(autoButton_);
    return;
  }
  if (autoCover_ || autoButton_) {
    return;
  }
  const float s = games::S();
  const engine::Size w = games::Win();
  autoCover_ = engine::Sprite::Create(kAutoCover);
  if (autoCover_) {
    autoCover_->SetAnchorPoint({0, 0});
    autoCover_->SetPosition(0, 0);
    autoCover_->SetScale(w.width / 10, s);
    AddChild(autoCover_, kAutoZ);
  }
  autoButton_ = ui::CButton::create(kAutoButton);
  if (autoButton_) {
    autoButton_->SetScale(s);
    autoButton_->SetPosition(w.width / 2, 70 * s);
    autoButton_->m_nPressStyle = ui::CButton::kPressShrink;
    autoButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnAutoClick(); });
    AddChild(autoButton_, kAutoZ);
  }
}

void CMJPlayer0::OnAutoClick() {
  plovex::MSG_CSMJ_AUTO_REQUEST request;
  request.on = false;
  Send(request);
}

void CMJPlayer0::CloseCard() {
  for (const auto& card : hand_) {
    card->CloseCard();
  }
}

void CMJPlayer0::OpenCard() {
  for (const auto& card : hand_) {
    if (card->m_pBg) {
      card->m_pBg->SetVisible(true);
    }
    if (card->m_pFace) {
      card->m_pFace->SetVisible(true);
    }
    MJ::Drop(card->m_pBack);
  }
}

MJCard* CMJPlayer0::GetHandCardFromPt(engine::Vec2 point) const {
  for (const auto& card : hand_) {
    const engine::Vec2 local = card->ConvertToNodeSpace(point);
    const engine::Size size = card->ContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
      return card.get();
    }
  }
  return nullptr;
}

bool CMJPlayer0::touchBegan(const engine::Touch& touch) {
  ForgetTouch();
  MJCard* card = canDiscard_ ? GetHandCardFromPt(touch.Location()) : nullptr;
  if (card == nullptr || !card->m_bCanSelect) {
    return MJPlayer::touchBegan(touch);
  }
  touched_ = card;
  tileTouch_ = true;
  drag_ = MJCard::create(card->m_cbCard, 0, MJ::BaseMJCard::kHand);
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

void CMJPlayer0::touchMoved(const engine::Touch& touch) {
  if (!touched_ || !drag_) {
    return;
  }
  touched_->SetVisible(false);
  drag_->SetVisible(true);
  drag_->SetPosition(touch.Location() - dragOffset_);
}

void CMJPlayer0::touchEnded(const engine::Touch& touch) {
  if (!tileTouch_ || !canDiscard_ || !touched_ || !drag_) {
    ForgetTouch();
    MJPlayer::touchEnded(touch);
    return;
  }
  engine::Ref<MJCard> touched = touched_;
  touched->SetVisible(true);
  drag_->SetVisible(false);
  if (drag_->PositionY() > kDiscardLine) {
    Discard(drag_->m_cbCard);
    return;
  }
  if (GetHandCardFromPt(touch.Location()) != touched.get()) {
    return;
  }
  if (touched->m_bSelected) {
    Discard(touched->m_cbCard);
    return;
  }
  for (const auto& card : hand_) {
    card->SetIsSelect(card == touched, false);
  }
  if (table_ != nullptr) {
    table_->OnPlayerSelectCard(touched.get());
  }
}

void CMJPlayer0::Discard(std::uint8_t tile) {
  plovex::MSG_CSMJ_PUSHCARD_REQUEST request;
  request.tile = tile;
  Send(request);
}

}  // namespace CSMJ
