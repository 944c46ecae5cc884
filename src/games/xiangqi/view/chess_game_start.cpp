#include "games/xiangqi/view/chess_game_start.h"

#include <array>
#include <utility>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "games/xiangqi/view/layout_panel.h"

namespace CCHESS {

namespace {

constexpr char kLayout[] = "game/chinesechess/GameStart/GameStart_1.csb";

struct MenuButton {
  const char* name;
  CChessGameStart::StartEventType event;
};
constexpr std::array<MenuButton, 4> kButtons = {{
    {"btnLoading", CChessGameStart::kCrackList},
    {"btnCrack", CChessGameStart::kChallenge},
    {"btnNormal", CChessGameStart::kNormal},
    {"btnBack", CChessGameStart::kBack},
}};

}  // namespace

engine::Ref<CChessGameStart> CChessGameStart::create() {
  auto menu = engine::MakeRef<CChessGameStart>();
  if (!menu->init()) {
    return nullptr;
  }
  return menu;
}

bool CChessGameStart::init() {
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  return true;
}

void CChessGameStart::SetGameStart(Callback callback) {
  callback_ = std::move(callback);
  ReplaceLayout(this, layout_, kLayout);
  if (!layout_) {
    return;
  }
  layout_->SetPosition(0, 0);
  for (const MenuButton& button : kButtons) {
    const StartEventType event = button.event;
    BindLayoutButton(layout_.get(), button.name, [this, event] { Report(event); });
  }
}

void CChessGameStart::Report(StartEventType event) {
  // The table removes the menu on most events; it lives until the callback and the swing are done.
  engine::Ref<CChessGameStart> keep(this);
  ReportKeptAlive(this, callback_, event);
  if (event != kNormal || !layout_) {
    return;
  }
  // The swing is only for a menu still shown: a node off stage keeps the actions it is given, and itself with them,
  // until it comes back, which a removed menu never does.
  engine::ui::Widget* seal = engine::ui::FindWidget(layout_.get(), "redying");
  if (seal != nullptr && seal->IsRunning()) {
    seal->StopAllActions();
    seal->RunAction(engine::Sequence::Create({
        engine::RotateTo::Create(0.5f, -7),
        engine::RotateTo::Create(1.0f, 14),
        engine::RotateTo::Create(1.0f, -7),
        engine::RotateTo::Create(0.5f, 14),
    }));
  }
}

}  // namespace CCHESS
