/*
 * Switches between the menu, the puzzle list and the game table. Each Init method first calls
 * LayerBack to clear the previous screen, then sets the mode and adds its own nodes. The flag
 * built_ tells whether the table's background and seats stand: while it is set, LayerBack spares
 * the background and desk buttons and InitGaming does not build them again. Whoever leaves the
 * table must therefore clear the flag first. The seats are not touched by LayerBack and are
 * removed by the methods that leave.
 */
#include "games/xiangqi/view/chess_game.h"

#include <string>

#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_game_constants.h"
#include "games/xiangqi/view/chess_rule_panel.h"
#include "games/xiangqi/view/screen.h"
#include "games/xiangqi/view/texts.h"
#include "services/agent_interface.h"
#include "ui/kz_task_icon.h"
#include "ui/trumpet_panel.h"

namespace CCHESS {

namespace {

constexpr int kSeatZ = 5;

}  // namespace

void CChessGame::LayerBack() {
  // Sets the reference to null as well, so LayerBack can run again when nothing is left to drop.
  const auto drop = [](auto& node) {
    if (node) {
      node->RemoveFromParent();
      node = nullptr;
    }
  };
  if (!built_) {
    drop(bk_);
    drop(taskIcon_);
    drop(trumpet_);
    drop(chatButton_);
    drop(helpButton_);
  }
  drop(start_);
  drop(crack_);
  SetTipsWords(false, {});
  drop(rule_);
  drop(noPuzzle_);
  // The voice button is hidden rather than removed, whatever built_ says; InitDeskIcon shows it
  // again.
  if (engine::Node* voice = voiceButton_.get()) {
    voice->SetVisible(false);
  }
  ClearBoard();
  gameRunning_ = false;
}

void CChessGame::ClearBoard() {
  board_.fill(kEmptyCell);
  boardEmpty_ = true;
}

void CChessGame::LoadBoard(int index) {
  // An unknown index leaves the board and boardEmpty_ as they were.
  if (const Board* board = BoardOfIndex(index)) {
    board_ = *board;
    boardEmpty_ = false;
  }
}

void CChessGame::InitMenu() {
  LayerBack();
  mode_ = kModeMenu;
  start_ = CChessGameStart::create();
  start_->SetGameStart([this](CChessGameStart::StartEventType event) {
    switch (event) {
      case CChessGameStart::kCrackList:
        InitCrackList();
        break;
      case CChessGameStart::kChallenge:
        // The index stands for the kind of game: -1 is a challenge with no board yet, 0 the normal
        // game, above 0 a puzzle.
        InitGaming(-1);
        break;
      case CChessGameStart::kNormal:
        InitGaming(0);
        break;
      case CChessGameStart::kBack:
        SendLeaveSceneRequest();
        break;
    }
  });
  AddChild(start_);
}

void CChessGame::InitCrackList() {
  LayerBack();
  mode_ = kModeCrackList;
  crack_ = CChessCrack::create(this);
  crack_->SetCarck([this](CChessCrack::CrackEventType event) {
    if (event == CChessCrack::kBack) {
      CrackListBack();
    }
  });
  AddChild(crack_);
}

void CChessGame::CrackListBack() {
  if (crack_) {
    crack_->RemoveFromParent();
    crack_ = nullptr;
  }
  InitMenu();
}

void CChessGame::CreateSeat(int view) {
  // A seat that already exists is kept, with its state.
  if (seats_[view]) {
    return;
  }
  seats_[view] = CChessPlayer::create(view, this);
  seats_[view]->SetClickHeadCallback([this](int clicked) { PumpUserInfo(clicked, {0, 0}, true); });
  AddChild(seats_[view], kSeatZ);
}

void CChessGame::InitGaming(int index) {
  LayerBack();
  // The list removed itself before asking; it is gone from the table too.
  crack_ = nullptr;
  endFlag_ = false;
  mode_ = index == -1 ? kModeChallenge : index == 0 ? kModeNormal : kModeHost;
  // On a screen that already stands the board stays cleared here, since LayerBack has emptied it;
  // OnReconnectMsg fills it again itself while colours are being chosen.
  if (!built_) {
    built_ = true;
    boardIndex_ = index;
    if (start_) {
      start_->RemoveFromParent();
      start_ = nullptr;
    }
    if (bk_) {
      bk_->RemoveFromParent();
    }
    bk_ = CChessBK::create();
    bk_->SetBkBack([this](CChessBK::BkEventType) {
      // The same rule as for the back key: a running game can't be left, only the notice appears.
      if (gameRunning_) {
        NotAllowBack();
      } else {
        InGameBack(mode_);
      }
    });
    AddChild(bk_);
    // In a challenge the title, the stones and the desk buttons wait until OnInitStoneMsg brings a
    // board index.
    if (index != -1) {
      bk_->SetTitleWords(std::string(NameOfIndex(index)));
      LoadBoard(index);
    }
    for (int view = 0; view < kViews; ++view) {
      CreateSeat(view);
    }
    if (index != -1) {
      InitDeskIcon(true);
    }
  }
  // A player already at a table needs no pairing. Otherwise the request carries 1 for a puzzle, 2
  // for a challenge and 0 for the normal game, so index 37 sends 1.
  if (!IsLocalPlayerOnTable()) {
    SendPeizhuoRequest2(index > 0 ? 1 : index == -1 ? 2 : 0);
  }
}

// Can be called repeatedly: a part is created only while its reference is empty, so one that
// failed to load is tried again at the next call. The argument is not read.
void CChessGame::InitDeskIcon(bool) {
  const float s = S();
  const engine::Size w = Win();
  if (!IAgent::sharedAgent()->IsRWClient() && !helpButton_) {
    helpButton_ = ui::CButton::create("game/chinesechess/tableBtn/help.png");
    if (helpButton_) {
      helpButton_->m_nPressStyle = ui::CButton::kPressShrink;
      helpButton_->SetPosition(155, w.height - 51);
      helpButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) {
        if (auto panel = CChessRulePanel::create(kGameTitle, kRulesText)) {
          AddChild(panel, kPopupZ);
        }
      });
      AddChild(helpButton_);
    }
  }
  if (engine::Node* voice = voiceButton_.get()) {
    voice->SetVisible(true);
    // Raised by one each time it is shown again, so its depth grows with the number of calls.
    voice->SetLocalZOrder(voice->LocalZOrder() + 1);
  } else {
    voiceButton_ = CreateVoiceChatBtn({w.width - 50 * s, 50 * s}, "game/chinesechess/TableChat/voiceChatBtn.png",
                                      "game/chinesechess/TableChat/voiceChatBtn1.png");
  }
  if (!chatButton_) {
    chatButton_ = ui::CButton::create("game/chinesechess/tableBtn/chat.png");
    if (chatButton_) {
      chatButton_->m_nPressStyle = ui::CButton::kPressShrink;
      chatButton_->SetPosition(w.width - 150 * s, 50 * s);
      chatButton_->setButtonEvent(ui::CButton::kClicked, [this](ui::CButton::BtEvent) { PumpChatDlg(); });
      AddChild(chatButton_);
    }
  }
  if (!trumpet_) {
    if (auto trumpet = ui::TrumpetPanel::create({400, 45})) {
      // Placed in plain window units, without the scale that the chat and voice buttons use.
      trumpet->SetPosition(w.width / 2, w.height - 100);
      AddChild(trumpet);
      trumpet_ = trumpet;
    }
  }
  if (!taskIcon_) {
    if (auto icon = ui::CKZTaskIcon::create()) {
      icon->SetPosition(55, w.height - 220);
      AddChild(icon);
      taskIcon_ = icon;
    }
  }
}

}  // namespace CCHESS
