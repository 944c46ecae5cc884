#include "games/xiangqi/view/chess_game_end.h"

#include <cstdlib>
#include <utility>

#include "engine/layout/widget.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/layout_panel.h"
#include "games/xiangqi/view/screen.h"

namespace CCHESS {

namespace {

constexpr engine::Color4B kVeil{0, 0, 0, 127};
constexpr char kLayout[] = "game/chinesechess/end/GameEnd_1.csb";

// What each outcome makes visible, and the digits that carry the score.
struct OutcomeLook {
  const char* picture;
  const char* sign;  // null: none
  const char* digits;
};
constexpr OutcomeLook kWin{"win", "jia", "winNums"};
constexpr OutcomeLook kLoss{"lose", "jian", "lostNums"};
constexpr OutcomeLook kDraw{"pingju", nullptr, "lostNums"};

}  // namespace

engine::Ref<CChessGameEnd> CChessGameEnd::create() {
  auto panel = engine::MakeRef<CChessGameEnd>();
  if (!panel->init()) {
    return nullptr;
  }
  return panel;
}

CChessGameEnd::CChessGameEnd() : engine::ColorLayer(kVeil) {}

bool CChessGameEnd::init() {
  SetContentSize(Win());
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

// The panel takes every touch from the moment it is added, while it waits hidden too: the board and the seat's
// dialogs below it stay still once the game is over.
bool CChessGameEnd::touchBegan(const engine::Touch&) {
  return true;
}

void CChessGameEnd::SetGameEnd(const GameEndData& data, Callback callback) {
  callback_ = std::move(callback);
  ReplaceLayout(this, layout_, kLayout);
  if (!layout_) {
    return;
  }
  const engine::Size w = Win();
  // The layout is drawn about its centre: scaled by s there and placed at the window's centre.
  layout_->SetIgnoreAnchorPointForPosition(false);
  layout_->SetAnchorPoint({0.5f, 0.5f});
  layout_->SetContentSize(w);
  layout_->SetScale(S());
  layout_->SetPosition(w.width / 2, w.height / 2);

  KeepOnBoard();
  engine::Node* root = layout_.get();
  BindLayoutButton(root, "changeBtn", [this] { Report(kChangeTable); });
  const EventType again = data.boardIndex > 0 ? kAgainPuzzle : kAgainNormal;
  BindLayoutButton(root, "againBtn", [this, again] { Report(again); });
  BindLayoutButton(root, "endBackBtn", [this] { Report(kBack); });

  const OutcomeLook& look = data.localScore > 0 ? kWin : data.localScore < 0 ? kLoss : kDraw;
  SetLayoutShown(root, look.picture, true);
  if (look.sign != nullptr) {
    SetLayoutShown(root, look.sign, true);
  }
  SetLayoutShown(root, look.digits, true);
  SetLayoutText(root, look.digits, std::to_string(std::abs(static_cast<long long>(data.localScore))));

  if (data.boardIndex > 0) {
    SetLayoutText(root, "title", std::string(NameOfIndex(data.boardIndex)));
  } else {
    SetLayoutShown(root, "title", false);
    SetLayoutShown(root, "Label_9", false);
    SetLayoutShown(root, "titleNormal", true);
    SetLayoutText(root, "titleNormal", std::string(NameOfIndex(0)));
  }
}

// The layout spreads its parts with the window's stretch, but the board keeps its size: the parts go back to their
// places on the board, about its middle, so that the buttons and texts stay on it at any window shape.
void CChessGameEnd::KeepOnBoard() {
  engine::ui::Widget* board = engine::ui::FindWidget(layout_.get(), "board");
  if (board == nullptr || board->Parent() == nullptr) {
    return;
  }
  const engine::Vec2 stretch = Stretch();
  const engine::Vec2 middle = board->Position();
  const engine::Vec2 designMiddle{middle.x / stretch.x, middle.y / stretch.y};
  for (const auto& part : board->Parent()->Children()) {
    if (part.get() == board || part->Name() == "bk_layer") {
      continue;
    }
    const engine::Vec2 at = part->Position();
    part->SetPosition(middle.x + at.x / stretch.x - designMiddle.x, middle.y + at.y / stretch.y - designMiddle.y);
  }
}

void CChessGameEnd::Report(EventType event) {
  if (IsVisible()) {
    ReportKeptAlive(this, callback_, event);
  }
}

}  // namespace CCHESS
