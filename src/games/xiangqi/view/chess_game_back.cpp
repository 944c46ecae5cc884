/*
 * Takes the player out of a game, to the menu or the puzzle list, or on to another table. The back
 * key looks at the mode first, then at whether a result panel exists, and last at the local seat's
 * standby state. Leaving resets the game and removes the seats before the next screen is built. A
 * running game answers with a notice instead.
 */
#include "games/xiangqi/view/chess_game.h"

#include "games/xiangqi/view/chess_game_constants.h"
#include "games/xiangqi/view/texts.h"

namespace CCHESS {

void CChessGame::InGameBack(int mode) {
  colourToggle_ = 0;
  // Must be cleared before InitMenu or InitCrackList runs: their LayerBack keeps the background
  // and desk buttons while built_ is set.
  built_ = false;
  OnEventResetGame();
  SendLeaveTableRequest();
  for (auto& view : seats_) {
    if (view) {
      view->RemoveFromParent();
      view = nullptr;
    }
  }
  if (mode == kModeChallenge || mode == kModeNormal) {
    InitMenu();
  } else if (mode == kModeHost) {
    InitCrackList();
  }
}

void CChessGame::ChangeTable(bool dropNextEnd) {
  // OnGameEndMsg drops its message while this is set; InitGaming and OnInitStoneMsg clear it
  // again.
  endFlag_ = dropNextEnd;
  SendPeizhuoRequest2(mode_ == kModeNormal ? 0 : 2);
  OnEventResetGame();
  if (seats_[0]) {
    seats_[0]->SetStandby(false);
  }
  colourToggle_ = 0;
}

void CChessGame::PairFailBack() {
  built_ = false;
  ResetGame();
  for (auto& view : seats_) {
    if (view) {
      view->RemoveFromParent();
      view = nullptr;
    }
  }
  InitMenu();
}

void CChessGame::onBackKeyClicked() {
  switch (mode_) {
    case kModeMenu:
      SendLeaveSceneRequest();
      return;
    case kModeCrackList:
      CrackListBack();
      return;
    case kModeNoPuzzle:
      RemoveNotice();
      if (noPuzzle_) {
        noPuzzle_->RemoveFromParent();
        noPuzzle_ = nullptr;
      }
      PairFailBack();
      return;
    default:
      break;
  }
  // The panel counts even while it is still hidden, so the key leaves a finished game without
  // waiting for it.
  if (end_) {
    InGameBack(mode_);
    return;
  }
  if (seats_[0] && seats_[0]->GetStandby()) {
    if (gameRunning_) {
      NotAllowBack();
    } else {
      InGameBack(mode_);
    }
  }
}

void CChessGame::RemoveNotice() {
  if (notice_) {
    notice_->RemoveFromParent();
    notice_ = nullptr;
  }
}

void CChessGame::NotAllowBack() {
  if (notice_) {
    return;
  }
  notice_ = CChessRequire::create();
  notice_->SetRequire(
      [this](CChessRequire::RequireEventType event) {
        if (event == CChessRequire::kNoticeSure) {
          RemoveNotice();
        }
      },
      CChessRequire::kNotice, kLeaveAfterGameText);
  AddChild(notice_, kPopupZ);
}

void CChessGame::OnEventLocalUserPeizhuoFailed(int code) {
  OnReleasePeizhuoTip();
  if (code != kNoPuzzleWaiting) {
    return;
  }
  // Set even when the notice is already up: in this mode the back key closes the notice and
  // returns to the menu.
  mode_ = kModeNoPuzzle;
  if (noPuzzle_) {
    return;
  }
  noPuzzle_ = CChessRequire::create();
  noPuzzle_->SetRequire(
      [this](CChessRequire::RequireEventType event) {
        if (event != CChessRequire::kNoticeSure || !noPuzzle_) {
          return;
        }
        noPuzzle_->RemoveFromParent();
        noPuzzle_ = nullptr;
        PairFailBack();
      },
      CChessRequire::kNotice, kNoPuzzleText);
  AddChild(noPuzzle_, kPopupZ);
}

}  // namespace CCHESS
