// The national table's ready-hand display: the ting list of the local player, its button, and the panel of the
// winning tiles a discard or the button shows.
#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr int kTingPanelZ = 2;

}  // namespace

void NationalTable::ApplyTingParamsOnPickCard(NationalTings tings, bool hasHu) {
  ClearTingDisplayInfo(false);
  tings_ = std::move(tings);
  NationalLocalSeat* local = localSeat();
  if (tings_.empty() || hasHu || local == nullptr || !local->IsVIP() || local->ting()) {
    return;
  }
  for (const auto& card : local->handCards()) {
    for (const NationalTing& ting : tings_) {
      if (card->m_cbCard == ting.discardTile.value()) {
        card->ShowTingArrow();
        break;
      }
    }
  }
}

void NationalTable::ClearTingDisplayInfo(bool keepButton) {
  Drop(tingPanel_);
  if (NationalLocalSeat* local = localSeat()) {
    for (const auto& card : local->handCards()) {
      Drop(card->m_pTingArrow);
    }
  }
  tings_.clear();
  if (!keepButton) {
    SetTingButtonAvailable(false);
    return;
  }
  Drop(tingButton_);
  tingButton_ = MakeTingButton(kTingButtonPicture, false);
}

void NationalTable::SetTingButtonAvailable(bool available) {
  if (!tingButton_) {
    return;
  }
  NationalLocalSeat* local = localSeat();
  const bool declared = local != nullptr && local->ting();
  tingButton_->setEnabled(available || !declared);
  tingButton_->SetVisible(available || declared);
}

void NationalTable::ChangeTingButtonIcon() {
  Drop(tingButton_);
  tingButton_ = MakeTingButton(kTingIconPicture, true);
}

void NationalTable::OnTingButtonClicked() {
  NationalLocalSeat* local = localSeat();
  if (local == nullptr || !local->IsVIP()) {
    return;
  }
  Drop(tingPanel_);
  if (tings_.empty()) {
    return;
  }
  if (tingButton_) {
    tingButton_->SetVisible(false);
  }
  tingPanel_ = MakeHuPanel(tings_.front(), true);
  if (tingPanel_) {
    tingPanel_->m_fnClose = [this] { OnHuPanelClicked(); };
    AddChild(tingPanel_.get(), kTingPanelZ);
  }
}

void NationalTable::OnHuPanelClicked() {
  Drop(tingPanel_);
  if (tingButton_) {
    tingButton_->SetVisible(true);
  }
}

void NationalTable::OnPlayerSelectCard(NationalTile* card) {
  Drop(tingPanel_);
  NationalLocalSeat* local = localSeat();
  if (card == nullptr || local == nullptr || !local->IsVIP()) {
    return;
  }
  for (const NationalTing& ting : tings_) {
    if (ting.discardTile.value() == card->m_cbCard) {
      tingPanel_ = MakeHuPanel(ting, false);
      if (tingPanel_) {
        AddChild(tingPanel_.get(), kTingPanelZ);
      }
      return;
    }
  }
}

}  // namespace MJ
