// The national table's ready-hand display: the ting list of the local player with its arrows and panels, kept by the
// family's display, and the table's own ting button, which stays and shows the declared ready hand.
#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

void NationalTable::ApplyTingParamsOnPickCard(NationalTings tings, bool hasHu) {
  SetTingButtonAvailable(false);
  const NationalLocalSeat* local = localSeat();
  ting_.Apply(std::move(tings), !hasHu && local != nullptr && local->IsVIP() && !local->ting());
}

void NationalTable::ClearTingDisplayInfo(bool keepButton) {
  ting_.Clear();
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
  ting_.ClosePanel();
  if (ting_.list().empty()) {
    return;
  }
  if (tingButton_) {
    tingButton_->SetVisible(false);
  }
  ting_.OpenFirst([this] { OnHuPanelClicked(); });
}

void NationalTable::OnHuPanelClicked() {
  ting_.ClosePanel();
  if (tingButton_) {
    tingButton_->SetVisible(true);
  }
}

void NationalTable::OnPlayerSelectCard(NationalTile* card) {
  NationalLocalSeat* local = localSeat();
  if (card == nullptr || local == nullptr || !local->IsVIP()) {
    ting_.ClosePanel();
    return;
  }
  ting_.OnSelect(card->m_cbCard);
}

}  // namespace MJ
