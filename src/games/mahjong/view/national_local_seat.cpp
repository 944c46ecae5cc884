#include "games/mahjong/view/national_local_seat.h"

#include "engine/input/touch.h"
#include "games/common/screen.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/table_parts.h"
#include "services/net_manage_interface.h"

namespace MJ {

namespace {

// Above the seats' tiles, below the panels.
constexpr int kBarZ = 6;
constexpr int kAutoZ = 200;
constexpr int kDragZ = 1000;
// An offer with one of these bits is an operation; bit 0x8000 alone only opens the discard turn.
constexpr int kOperationBits = 0xFFF;

NationalLocalSeat::RequestSink& Sink() {
  static NationalLocalSeat::RequestSink sink;
  return sink;
}

bool AnyOffer(const NationalOffers& offers, int bits) {
  for (const MJ_OPERATE& offer : offers) {
    if ((offer.code & bits) != 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

void NationalLocalSeat::SetRequestSink(RequestSink sink) {
  Sink() = std::move(sink);
}

void NationalLocalSeat::Send(const trivem::MessageWithOpcode& record) {
  if (Sink()) {
    Sink()(record);
    return;
  }
  INetManage::shareNetMgr()->SendToTable(record);
}

NationalLocalSeat::NationalLocalSeat(const NationalTableLook& look) : NationalSeat(look, 0) {}

void NationalLocalSeat::OnExit() {
  // The drag copy lies on the table, not the seat.
  Drop(drag_);
  NationalSeat::OnExit();
}

void NationalLocalSeat::PutBar(const engine::Ref<NationalBar>& bar) {
  // A bar still up from an earlier offer goes first.
  Drop(bar_);
  if (!bar) {
    return;
  }
  bar_ = bar;
  engine::Node* owner = table_ != nullptr ? static_cast<engine::Node*>(table_) : this;
  owner->AddChild(bar_.get(), kBarZ);
}

void NationalLocalSeat::ShowOffers(const NationalOffers& offers) {
  held_ = offers;
  if (AnyOffer(offers, MJ_OP_FLAG_DISCARD)) {
    canDiscard_ = true;
  }
  if (!AnyOffer(offers, kOperationBits)) {
    return;
  }
  auto bar = NationalBar::create(offers, look_.tileStyle);
  if (bar) {
    bar->m_fnCallback = [this](const MJ_OPERATE& choice) { OnOperBtnClicked(choice); };
  }
  PutBar(bar);
}

void NationalLocalSeat::OnNextPushCard(const NationalOffers& offers) {
  ShowOffers(offers);
}

void NationalLocalSeat::OnNextOperate(const NationalOffers& offers) {
  ShowOffers(offers);
}

void NationalLocalSeat::OnOperBtnClicked(const MJ_OPERATE& choice) {
  if (choice.code == MJ_OP_TING && look_.tingMode) {
    OnTingClick();
    return;
  }
  SendOperation(choice.code, static_cast<std::uint8_t>(choice.tile));
  if (choice.code != MJ_OP_PASS) {
    canDiscard_ = false;
    for (const auto& card : hand_) {
      card->SetIsSelect(false, false);
      Drop(card->m_pTingArrow);
    }
  }
  ClearOperBtn();
}

void NationalLocalSeat::ClearOperBtn() {
  Drop(bar_);
  if (table_ != nullptr) {
    table_->ClearGuoHuPanel();
  }
}

void NationalLocalSeat::OnTingClick() {
  SetTingProcessing(true);
  ClearOperBtn();
  auto bar = NationalBar::create({}, look_.tileStyle);
  if (bar) {
    bar->m_fnCallback = [this](const MJ_OPERATE&) { OnTingCancelClick(); };
  }
  PutBar(bar);
}

void NationalLocalSeat::OnTingCancelClick() {
  SetTingProcessing(false);
  ClearOperBtn();
  OnNextPushCard(NationalOffers(held_));
}

void NationalLocalSeat::SetTingProcessing(bool on) {
  tingProcessing_ = on;
  if (!on) {
    ClearTingOpacity();
    return;
  }
  for (const auto& card : hand_) {
    card->SetIsSelect(false, false);
    card->m_bCanSelect = false;
    card->SetOpacity(kDimmed);
  }
  if (table_ == nullptr) {
    return;
  }
  for (const auto& ting : table_->tingList()) {
    for (const auto& card : hand_) {
      if (card->m_cbCard == ting.discardTile.value()) {
        card->m_bCanSelect = true;
        card->SetOpacity(255);
      }
    }
  }
}

void NationalLocalSeat::ClearTingOpacity() {
  for (const auto& card : hand_) {
    card->SetIsSelect(false, false);
    card->m_bCanSelect = true;
    card->SetOpacity(255);
  }
}

void NationalLocalSeat::ForgetTouch() {
  if (selected_) {
    selected_->SetVisible(true);
    selected_ = nullptr;
  }
  Drop(drag_);
}

void NationalLocalSeat::LowerAll() {
  for (const auto& card : hand_) {
    card->SetIsSelect(false, false);
  }
}

void NationalLocalSeat::ClearHandCard() {
  // The tiles go, and with them the one under the finger and its copy.
  ForgetTouch();
  NationalSeat::ClearHandCard();
}

void NationalLocalSeat::Reset() {
  NationalSeat::Reset();
  canDiscard_ = false;
  ForgetTouch();
  ClearOperBtn();
  SetIsAuto(false);
  held_.clear();
  tingProcessing_ = false;
}

void NationalLocalSeat::OnPushCard(std::uint8_t tile) {
  ForgetTouch();
  LowerAll();
  NationalSeat::OnPushCard(tile);
  canDiscard_ = false;
  // A discard the server made for the player ends the ting mode too: the next one must not declare.
  tingProcessing_ = false;
  ClearOperBtn();
}

void NationalLocalSeat::OnOperate(int code, std::uint8_t tile) {
  ClearOperBtn();
  ForgetTouch();
  if (code == MJ_OP_PASS) {
    return;
  }
  canDiscard_ = false;
  LowerAll();
  SortHand(false);
  NationalSeat::OnOperate(code, tile);
}

void NationalLocalSeat::SetIsAuto(bool on) {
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
  autoCover_ = engine::Sprite::Create(look_.seat.autoCover);
  if (autoCover_) {
    autoCover_->SetAnchorPoint({0, 0});
    autoCover_->SetPosition(0, 0);
    autoCover_->SetScale(w.width / 10, s);
    AddChild(autoCover_, kAutoZ);
  }
  autoButton_ = ui::CButton::create(look_.seat.autoButton);
  if (autoButton_) {
    autoButton_->SetScale(s);
    autoButton_->SetPosition(w.width / 2, 70 * s);
    autoButton_->m_nPressStyle = ui::CButton::kPressShrink;
    autoButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnAutoClick(); });
    AddChild(autoButton_, kAutoZ);
  }
}

void NationalLocalSeat::OnAutoClick() {
  SendAutoOff();
}

void NationalLocalSeat::CloseCard() {
  for (const auto& card : hand_) {
    card->CloseCard();
  }
}

void NationalLocalSeat::OpenCard() {
  ShowFaces(hand_);
}

NationalTile* NationalLocalSeat::GetHandCardFromPt(engine::Vec2 point) const {
  return TileUnder(hand_, point);
}

bool NationalLocalSeat::touchBegan(const engine::Touch& touch) {
  ForgetTouch();
  NationalTile* card = canDiscard_ ? GetHandCardFromPt(touch.Location()) : nullptr;
  if (card == nullptr || !card->m_bCanSelect) {
    return NationalSeat::touchBegan(touch);
  }
  if (table_ != nullptr) {
    table_->OnPlayerSelectCard(card);
  }
  selected_ = card;
  drag_ = NationalTile::create(card->m_cbCard, 0, BaseMJCard::kHand, look_.tileStyle);
  if (drag_) {
    drag_->SetScale(games::S());
    drag_->SetVisible(false);
    engine::Node* owner = table_ != nullptr ? static_cast<engine::Node*>(table_) : this;
    owner->AddChild(drag_.get(), kDragZ);
  }
  touchOffset_ = touch.Location() - card->Position();
  for (const auto& other : hand_) {
    if (other.get() != card) {
      other->SetIsSelect(false, false);
    }
  }
  return true;
}

void NationalLocalSeat::touchMoved(const engine::Touch& touch) {
  if (!selected_ || !drag_) {
    return;
  }
  selected_->SetVisible(false);
  drag_->SetVisible(true);
  drag_->SetPosition(touch.Location() - touchOffset_);
}

void NationalLocalSeat::Discard(std::uint8_t tile) {
  SendDiscard(tile, tingProcessing_);
  SetTingProcessing(false);
}

void NationalLocalSeat::touchEnded(const engine::Touch& touch) {
  if (!canDiscard_ || !selected_ || !drag_) {
    ForgetTouch();
    NationalSeat::touchEnded(touch);
    return;
  }
  engine::Ref<NationalTile> selected = selected_;
  selected->SetVisible(true);
  drag_->SetVisible(false);
  if (drag_->PositionY() > kDiscardLine) {
    Discard(selected->m_cbCard);
  } else if (GetHandCardFromPt(touch.Location()) == selected.get()) {
    if (selected->m_bSelected) {
      Discard(selected->m_cbCard);
    } else {
      for (const auto& card : hand_) {
        card->SetIsSelect(card == selected, false);
      }
    }
  }
  selected_ = nullptr;
  Drop(drag_);
}

}  // namespace MJ
