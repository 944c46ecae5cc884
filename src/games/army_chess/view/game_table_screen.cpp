// The army chess table's fixed screen: the background, the two player panels' places, the board and the top menu.
#include <array>

#include "engine/widget/sprite.h"
#include "games/army_chess/view/game_table.h"
#include "games/army_chess/view/res.h"
#include "ui/button.h"

namespace Kardombel {

// Fills the table in one pass: background, player panels, board, top menu and voice chat button,
// all placed from the window's size and centre. The background goes in at the default z order, the
// board at 1 and the menu buttons at 2, so the buttons stay above the board. A picture that fails
// to load costs only its own element, as the background step returns early and the menu loop moves
// on to its next button.
void GameTable::initUI() {
  createBackgroud();
  cheateUserHeads();
  createChessboard();
  createTopMenu();
  const engine::Size w = KDB_winSize();
  const engine::Vec2 c = KDB_centre();
  CreateVoiceChatBtn({w.width - (40 + (c.x - 240 - 80) / 2), c.y - 320});
}

void GameTable::createBackgroud() {
  auto ground = engine::Sprite::Create(KDB_resPath("bg.jpg"));
  if (!ground) {
    return;
  }
  const engine::Size w = KDB_winSize();
  const engine::Size size = ground->ContentSize();
  ground->SetAnchorPoint({0, 0});
  ground->SetPosition(0, 0);
  // The two axes scale separately, so the picture covers the window exactly at any proportion,
  // stretched if need be.
  ground->SetScale(w.width / size.width, w.height / size.height);
  AddChild(ground);
}

void GameTable::cheateUserHeads() {
  const engine::Size w = KDB_winSize();
  const engine::Vec2 c = KDB_centre();
  for (auto& panel : panels_) {
    panel = PlayerNode::create();
  }
  if (!panels_[0] || !panels_[1]) {
    return;
  }
  const float width = PlayerNode::kSize.width;
  // Centres the panel in the strip from the left edge to 192 short of the window's centre. With
  // c.x 540 and a panel 100 wide, the strip is 348 wide and x is 50 + (348 - 100) / 2 = 174, its
  // middle.
  panels_[0]->SetPosition(width / 2 + (c.x - 192 - width) / 2, c.y - 477);
  panels_[0]->setViewId(0);
  panels_[1]->SetPosition(w.width - (width / 2 + (c.x - 200 - width) / 2), c.y + 230);
  panels_[1]->setViewId(1);
}

void GameTable::createChessboard() {
  board_ = Chessboard::create();
  AddChild(board_, 1);
}

void GameTable::createTopMenu() {
  const engine::Size w = KDB_winSize();
  struct TopButton {
    const char* picture;
    engine::Vec2 at;
    void (GameTable::*click)();
  };
  const std::array<TopButton, 3> buttons{{
      {"menu/exit.png", {72, w.height - 64}, &GameTable::OnClickExit},
      {"menu/chat.png", {w.width - 72, w.height - 64}, &GameTable::OnClickChat},
      {"menu/setting.png", {w.width - 189, w.height - 64}, &GameTable::OnClickSetting},
  }};
  for (const TopButton& look : buttons) {
    auto button = ui::CButton::create(KDB_resPath(look.picture).c_str());
    if (!button) {
      continue;
    }
    button->m_nPressStyle = ui::CButton::kPressShrink;
    button->SetPosition(look.at);
    // Copied out because the lambda outlives the local table that look refers to.
    const auto click = look.click;
    button->setButtonEvent(ui::CButton::kClicked, [this, click](ui::CButton::BtEvent) { (this->*click)(); });
    AddChild(button, 2);
  }
}

}  // namespace Kardombel
