/*
 * Passes the table's seat events on to the seat views and clears those views for a new game.
 * Entering makes the view first, while the other handlers act on a view only if it exists.
 * waitingReady_ links two of them: the ready of chair 0 ends the wait and sends this side's ready
 * request, and a leave can end it with SendPeizhuoRequest2 instead.
 */
#include "games/xiangqi/view/chess_game.h"

#include "games/xiangqi/view/chess_game_constants.h"

namespace CCHESS {

void CChessGame::OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool, bool local) {
  const int view = player->GetViewId();
  if (view < 0 || view >= kViews) {
    return;
  }
  CreateSeat(view);
  seats_[view]->OnUserEnter(player);
  // Follows OnUserEnter because CChessPlayer::OnUserEnter drops the ready mark along with the old
  // widgets.
  seats_[view]->SetIsReady(ready);
  if (local && !playing) {
    SendReadyRequest();
  }
}

void CChessGame::OnEventUserLeave(int viewSeat, int) {
  if (CChessPlayer* view = seat(viewSeat)) {
    view->OnUserLeave();
  }
}

void CChessGame::OnEventUserReady(ITablePlayer* player) {
  CChessPlayer* view = GetPlayerById(player->GetUserId());
  if (view == nullptr) {
    return;
  }
  view->SetIsReady(true);
  view->SetStandby(true);
  if (view->GetChairId() == 0 && waitingReady_) {
    waitingReady_ = false;
    SetTipsWords(false, {});
    SendReadyRequest();
  }
}

void CChessGame::OnEventUserGoldUpdate(ITablePlayer* player) {
  // Gold is refreshed just in the modes from kModeChallenge to kModeHost, and no longer once
  // endFlag_ is set.
  if (mode_ < kModeChallenge || mode_ > kModeHost || endFlag_) {
    return;
  }
  if (CChessPlayer* view = GetPlayerById(player->GetUserId())) {
    view->UpdateGold();
  }
}

void CChessGame::RemoveEndPanel() {
  Unschedule(kShowEndTimer);
  if (end_) {
    end_->RemoveFromParent();
    end_ = nullptr;
  }
}

void CChessGame::OnEventResetGame() {
  RemoveEndPanel();
  for (const auto& view : seats_) {
    if (view) {
      view->OnUserLeave();
      view->Reset();
    }
  }
}

void CChessGame::ResetGame() {
  RemoveEndPanel();
  SetTipsWords(false, {});
  if (rule_) {
    rule_->RemoveFromParent();
    rule_ = nullptr;
  }
  for (const auto& view : seats_) {
    if (view) {
      view->Reset();
    }
  }
  chooserChair_ = -1;
  waitingReady_ = false;
}

void CChessGame::OnUserLeaveMsg(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& msg) {
  colourToggle_ = 0;
  if (!gameStarted_ || end_) {
    return;
  }
  const int local = LocalChair();
  const int leaving = static_cast<int>(msg.chair.value());
  // With the local player waiting on chair 1, a leave of chair 0 or of chair 1 itself ends the
  // wait.
  if (local > 0 && (leaving == local || leaving == 0) && waitingReady_) {
    waitingReady_ = false;
    SetTipsWords(false, {});
    SendPeizhuoRequest2(mode_ == kModeNormal ? 0 : 2);
  }
  if (mode_ == kModeNormal && local == 0 && leaving == 1) {
    SendPeizhuoRequest2(0);
  }
}

}  // namespace CCHESS
