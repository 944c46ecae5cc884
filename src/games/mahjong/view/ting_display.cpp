/*
 * Keeps the list of ready-hand offers and turns it into arrows on hand tiles, a jumping button and
 * a panel. Apply and AfterDiscard both clear the old display before they take a new list. A click
 * on the button swaps it for the panel of the first entry, and closing that panel schedules the
 * button's return, so the list has to stay until Clear.
 */
#include "games/mahjong/view/ting_display.h"

#include <algorithm>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/mahjong/view/screen.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

namespace {

constexpr char kButtonTimer[] = "mj.tingbutton";
constexpr float kJumpSeconds = 2;
constexpr float kJumpHeight = 5;

}  // namespace

TingDisplay::TingDisplay(engine::Node* table, PanelMaker panel, HandReader hand, int zOrder)
    : table_(table), makePanel_(std::move(panel)), hand_(std::move(hand)), z_(zOrder) {}

void TingDisplay::Clear() {
  // The button's return may still be scheduled from a panel just closed; left running, it would
  // show a button for whatever list comes next.
  table_->Unschedule(kButtonTimer);
  Drop(panel_);
  Drop(button_);
  for (BaseMJCard* card : hand_()) {
    Drop(card->m_pTingArrow);
  }
  list_.clear();
}

void TingDisplay::Apply(std::vector<TingParam> list, bool arrows) {
  Clear();
  list_ = std::move(list);
  if (list_.empty() || !arrows) {
    return;
  }
  for (BaseMJCard* card : hand_()) {
    const bool ready = std::any_of(list_.begin(), list_.end(), [card](const TingParam& ting) {
      return ting.discardTile.value() == card->m_cbCard;
    });
    if (ready) {
      card->ShowTingArrow();
    }
  }
}

bool TingDisplay::Keep(const TingParam& ting) {
  if (ting.winningTiles.bytes().empty()) {
    return false;
  }
  // This appends; it is the Clear in AfterDiscard that makes the record the only entry there.
  list_.push_back(ting);
  return true;
}

void TingDisplay::AfterDiscard(const TingParam& ting) {
  Clear();
  if (Keep(ting)) {
    CreateTingButton();
  }
}

void TingDisplay::CreateTingButton() {
  Drop(button_);
  Drop(panel_);
  if (list_.empty()) {
    return;
  }
  button_ = ui::CButton::create(kButtonPicture);
  if (!button_) {
    return;
  }
  button_->m_nPressStyle = ui::CButton::kPressShrink;
  button_->SetPosition(Win().width / 2, kButtonY);
  // A jump with no displacement lands where it began, so the endless repeat does not carry the
  // button away from its place.
  button_->RunAction(
      engine::RepeatForever::Create(engine::JumpBy::Create(kJumpSeconds, {0, 0}, kJumpHeight, 1).get()).get());
  button_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { CreateHuPanel(); });
  table_->AddChild(button_.get(), z_);
}

void TingDisplay::CreateHuPanel() {
  Drop(button_);
  // The panel closes from its own touch: the button comes back on the next frame.
  OpenFirst([this] {
    table_->ScheduleOnce(
        kButtonTimer, [this](float) { CreateTingButton(); }, 0);
  });
}

bool TingDisplay::OpenFirst(std::function<void()> closed) {
  Drop(panel_);
  if (list_.empty()) {
    return false;
  }
  panel_ = makePanel_(list_.front(), true);
  if (panel_) {
    panel_->m_fnClose = std::move(closed);
    table_->AddChild(panel_.get(), z_);
  }
  // True says only that the list had an entry, even when the maker gave no panel.
  return true;
}

void TingDisplay::ClosePanel() {
  Drop(panel_);
}

void TingDisplay::OnSelect(std::uint8_t tile) {
  // The old panel goes first, so picking a tile outside the list simply closes it.
  Drop(panel_);
  const auto found = std::find_if(list_.begin(), list_.end(),
                                  [tile](const TingParam& ting) { return ting.discardTile.value() == tile; });
  if (found == list_.end()) {
    return;
  }
  panel_ = makePanel_(*found, false);
  if (panel_) {
    table_->AddChild(panel_.get(), z_);
  }
}

}  // namespace MJ
