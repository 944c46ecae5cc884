/*
 * Builds a game's room page and reports the player's choices to its opener. create() runs init(),
 * which stores the game, lays out the board, back button and title, and then has InitGameRoom()
 * add the list. Taps on a room or on the back button go to the opener's callbacks and are dropped
 * while none is set. A tap on the private-room entry opens the hub as a child of this page.
 */
#include "lobby/room_layer.h"

#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "lobby/lobby_panels.h"
#include "services/game_traits.h"
#include "ui/base_layer.h"
#include "ui/button.h"

engine::Ref<CRoomLayer> CRoomLayer::create(plovex::PID game) {
  return ui::CreateInitialised<CRoomLayer>(game);
}

bool CRoomLayer::init(plovex::PID game) {
  gameId_ = game;
  SetCascadeOpacityEnabled(true);
  const engine::Size window = engine::Director::instance().WinSize();
  if (engine::Ref<engine::Sprite> board = engine::Sprite::Create(kBackground)) {
    board->SetPosition(window.width / 2, 369);
    AddChild(board);
  }
  engine::Ref<ui::CButton> back = ui::CButton::create(kBackButton);
  if (back) {
    back->m_nPressStyle = ui::CButton::kPressShrink;
    back->SetPosition(window.width / 2 - 450, 659);
    back->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { OnBackClick(); });
    AddChild(back);
  }
  // The game's name heads the page, on the line of the back button and above the first row of rooms.
  if (engine::Ref<engine::Label> title = engine::Label::Create(GameTraits::GetGameName(game), "arial", 34)) {
    title->SetColor({248, 225, 154});
    title->EnableOutline({74, 38, 16, 255}, 2);
    title->SetAnchorPoint({0.5f, 0.5f});
    title->SetPosition(window.width / 2, 659);
    AddChild(title);
  }
  InitGameRoom();
  return true;
}

// May be called again to rebuild the list: the old one is taken off the page first, so the two do
// not overlap. It reads gameId_, which init() sets beforehand.
void CRoomLayer::InitGameRoom() {
  if (list_) {
    list_->RemoveFromParent(true);
  }
  const engine::Size window = engine::Director::instance().WinSize();
  list_ = CRoomContainer::create(gameId_, false);
  list_->SetPosition(window.width / 2 - 450, window.height / 2 - 280);
  // gameCallback_ is looked up at the time of the tap, so the opener can set it after the list is
  // built.
  list_->roomCallback = [this](int game, int grade) {
    if (gameCallback_) {
      gameCallback_(static_cast<plovex::PID>(game), static_cast<plovex::SceneGrade>(grade));
    }
  };
  list_->arenaCallback = [this](int game) { OnGameArenaClick(game); };
  AddChild(list_);
}

void CRoomLayer::OnBackClick() {
  if (backCallback_) {
    // The call goes through a copy, because the callback may replace backCallback_ or release this
    // page, and either would destroy the function while it runs.
    const std::function<void(plovex::PID)> callback = backCallback_;
    callback(gameId_);
  }
}

void CRoomLayer::OnGameArenaClick(int game) {
  if (engine::Ref<engine::Node> hub = lobby::CreateArenaLayer(game)) {
    AddChild(hub);
  }
}
