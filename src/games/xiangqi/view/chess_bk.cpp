/*
 * Shows the game's background from a layout that SetBkBack loads, not init, so a title set before
 * that call is dropped. A press on the back button goes through Report to the stored callback.
 */
#include "games/xiangqi/view/chess_bk.h"

#include <utility>

#include "games/xiangqi/view/layout_panel.h"

namespace CCHESS {

namespace {

constexpr char kLayout[] = "game/chinesechess/GameStart/Gaming.csb";

}  // namespace

engine::Ref<CChessBK> CChessBK::create() {
  auto background = engine::MakeRef<CChessBK>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

bool CChessBK::init() {
  SetTouchEnabled(false);
  return true;
}

void CChessBK::SetBkBack(Callback callback) {
  callback_ = std::move(callback);
  ReplaceLayout(this, layout_, kLayout);
  // With no layout, the callback is kept but no button can call it.
  if (!layout_) {
    return;
  }
  layout_->SetPosition(0, 0);
  BindLayoutButton(layout_.get(), "btnBack", [this] { Report(kBack); });
}

void CChessBK::SetTitleWords(const std::string& text) {
  if (layout_) {
    SetLayoutText(layout_.get(), "titlewords", text);
  }
}

void CChessBK::Report(BkEventType event) {
  ReportKeptAlive(this, callback_, event);
}

}  // namespace CCHESS
