/*
 * Ends a game and handles what the player chooses next. OnGameEndMsg stops both seats, creates the
 * result panel hidden and plays the sound; a timer then reveals the panel. Its events come back
 * through OnEndEvent, which starts another game, leaves or changes the table. A knockout game
 * stops before the panel.
 */
#include "games/xiangqi/view/chess_game.h"

#include <string>

#include "games/common/chair_list.h"
#include "games/xiangqi/view/chess_game_constants.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/sounds.h"
#include "games/xiangqi/view/texts.h"

namespace CCHESS {

namespace {

constexpr float kShowEndDelay = 1.5f;

using games::AtChair;

}  // namespace

void CChessGame::OnGameEndMsg(MSG_CHESS_GAMEEND& msg) {
  // A result that arrives after the player has left for another screen, or while endFlag_ is set,
  // must not open a panel there.
  if (mode_ == kModeMenu || mode_ == kModeCrackList || mode_ == kModeNoPuzzle || endFlag_) {
    return;
  }
  OnGameEnd();
  RemoveNotice();
  gameRunning_ = false;
  SetTipsWords(false, {});
  for (const auto& view : seats_) {
    if (view) {
      view->OnGameEnd();
      view->SetStandby(false);
    }
  }
  const int localScore = AtChair(msg.scoreByChair, LocalChair());
  if (GetGameType() == 1) {
    // A knockout game makes no result panel to hold the touches: the bar goes, so that nothing is confirmed and sent
    // for a game that is over.
    if (CChessPlayer0* local = localSeat()) {
      local->RemoveButtonBar();
    }
    return;
  }
  GameEndData data;
  data.localName = seats_[0] ? seats_[0]->GetNickName() : std::string();
  data.otherName = seats_[1] ? seats_[1]->GetNickName() : std::string();
  data.localScore = localScore;
  data.boardIndex = msg.board.value();
  RemoveEndPanel();
  end_ = CChessGameEnd::create();
  end_->SetGameEnd(data, [this](CChessGameEnd::EventType event) { OnEndEvent(event); });
  // Added at once but hidden, so it holds the touches during the 1.5 seconds before OnShowGameEnd.
  end_->SetVisible(false);
  AddChild(end_, kTipsZ);
  // A draw scores 0 and therefore plays the losing sound.
  PlayGameEndEffect(localScore >= 1);
  ScheduleOnce(
      kShowEndTimer, [this](float dt) { OnShowGameEnd(dt); }, kShowEndDelay);
}

void CChessGame::OnShowGameEnd(float) {
  // The panel may have gone before its time came.
  if (end_) {
    end_->SetVisible(true);
  }
}

void CChessGame::OnEndEvent(CChessGameEnd::EventType event) {
  switch (event) {
    case CChessGameEnd::kAgainNormal:
      GameEndContinue(0);
      break;
    case CChessGameEnd::kAgainPuzzle:
      GameEndContinue(2);
      break;
    case CChessGameEnd::kBack:
      InGameBack(mode_);
      break;
    case CChessGameEnd::kChangeTable:
      ChangeTable(false);
      break;
  }
}

void CChessGame::GameEndContinue(int matchMode) {
  ResetGame();
  // Chair 0 goes straight on. Another chair first looks at the host: with no host it looks for a
  // new pairing, and with a host not on standby it only notes that it is waiting and sends nothing
  // yet.
  if (LocalChair() != 0) {
    CChessPlayer* host = GetPlayerByChairId(0);
    if (host == nullptr) {
      SendPeizhuoRequest2(matchMode);
      return;
    }
    if (!host->GetStandby()) {
      waitingReady_ = true;
      SetTipsWords(true, kRequestingText);
      return;
    }
  }
  // Still seated, the player only reports ready; otherwise a new table is requested with the same
  // match mode, 0 for the normal game and 2 after a puzzle.
  if (IsLocalPlayerOnTable()) {
    SendReadyRequest();
  } else {
    SendPeizhuoRequest2(matchMode);
  }
}

void CChessGame::PlayGameEndEffect(bool win) {
  PlaySound(win ? kWinSound : kLoseSound);
}

}  // namespace CCHESS
