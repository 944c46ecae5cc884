#include "games/xiangqi/view/chess_bk.h"

#include <utility>

#include "games/xiangqi/view/layout_panel.h"

namespace CCHESS {

namespace {

constexpr char kLayout[] = "game/chinesechess/GameStart/Gaming.csb";
constexpr int kLayoutZ = 2;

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
  if (layout_) {
    layout_->RemoveFromParent();
  }
  layout_ = LoadStretchedLayout(kLayout);
  if (!layout_) {
    return;
  }
  layout_->SetPosition(0, 0);
  AddChild(layout_, kLayoutZ);
  BindLayoutButton(layout_.get(), "btnBack", [this] { Report(kBack); });
}

void CChessBK::SetTitleWords(const std::string& text) {
  if (layout_) {
    SetLayoutText(layout_.get(), "titlewords", text);
  }
}

void CChessBK::Report(BkEventType event) {
  engine::Ref<CChessBK> keep(this);
  const Callback callback = callback_;
  if (callback) {
    callback(event);
  }
}

}  // namespace CCHESS
