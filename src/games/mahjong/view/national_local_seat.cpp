#include "games/mahjong/view/national_local_seat.h"

#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/record_readers.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

// Above the seats' tiles, below the panels.
constexpr int kBarZ = 6;
// An offer with one of these bits is an operation; bit 0x8000 alone only opens the discard turn.
constexpr int kOperationBits = 0xFFF;

}  // namespace

NationalLocalSeat::NationalLocalSeat(const NationalTableLook& look) : LocalSeat(look, 0) {}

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
  if (AnyBit(offers, MJ_OP_FLAG_DISCARD)) {
    canDiscard_ = true;
  }
  if (!AnyBit(offers, kOperationBits)) {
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

void NationalLocalSeat::ClearHandCard() {
  // The tiles go, and with them the one under the finger and its copy.
  ForgetTouch();
  NationalSeat::ClearHandCard();
}

void NationalLocalSeat::Reset() {
  LocalSeat::Reset();
  held_.clear();
  tingProcessing_ = false;
}

void NationalLocalSeat::OnPushCard(std::uint8_t tile) {
  LocalSeat::OnPushCard(tile);
  // A discard the server made for the player ends the ting mode too: the next one must not declare.
  tingProcessing_ = false;
}

bool NationalLocalSeat::touchBegan(const engine::Touch& touch) {
  // The copy lies on the table, not the seat.
  engine::Node* owner = table_ != nullptr ? static_cast<engine::Node*>(table_) : this;
  NationalTile* card = TouchTile(touch, owner);
  if (card == nullptr) {
    return NationalSeat::touchBegan(touch);
  }
  if (table_ != nullptr) {
    table_->OnPlayerSelectCard(card);
  }
  return true;
}

void NationalLocalSeat::Discard(std::uint8_t tile) {
  SendDiscard(tile, tingProcessing_);
  // A table with a ting mode leaves it with the request; at one without, the hand stays as it is until the
  // server's discard comes back.
  if (look_.tingMode) {
    SetTingProcessing(false);
  }
}

void NationalLocalSeat::touchEnded(const engine::Touch& touch) {
  if (!canDiscard_ || !touched_ || !drag_) {
    ForgetTouch();
    NationalSeat::touchEnded(touch);
    return;
  }
  engine::Ref<NationalTile> selected = touched_;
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
  touched_ = nullptr;
  Drop(drag_);
}

}  // namespace MJ
