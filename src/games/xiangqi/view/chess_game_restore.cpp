/*
 * Rebuilds the table after a reconnect, for a game where colours are still being chosen or one
 * already in play. Both paths check the board index first, build the screen through InitGaming,
 * and set the running flag only after it. The first path restores the starting board, the second
 * the stones, clocks, colours and turn. Other states are ignored.
 */
#include "games/xiangqi/view/chess_game.h"

#include <string_view>

#include "games/common/chair_list.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/texts.h"
#include "util/clamp_to_int.h"

namespace CCHESS {

namespace {

using games::AtChair;

}  // namespace

void CChessGame::OnReconnectMsg(MSG_CHESS_RECONNECT& msg) {
  const int state = msg.state.value();
  const int local = LocalChair();
  if (state == kReconnectChoosingColours) {
    const int index = msg.board.value();
    if (BoardOfIndex(index) == nullptr) {
      return;
    }
    if (CChessPlayer* chooser = GetPlayerByChairId(msg.chooserChair.value())) {
      chooser->SetSelectColorTimer(static_cast<float>(msg.step.value()));
    }
    ClearReadyMarks();
    InitGaming(index);
    // Set after the game screen is built, which clears it.
    gameRunning_ = true;
    const std::string_view bytes = msg.boardBytes.bytes();
    // A full set of cells from the server wins over the built-in board of that index; a shorter
    // one is not used in part.
    if (bytes.size() >= static_cast<std::size_t>(kCells)) {
      for (int i = 0; i < kCells; ++i) {
        board_[i] = games::SignedByteAtChair(bytes, i);
      }
      boardEmpty_ = false;
    } else {
      LoadBoard(index);
    }
    CChessPlayer* view = seats_[0].get();
    if (view == nullptr) {
      return;
    }
    if (local != 0) {
      view->OnNextCall();
      view->InitStone(board_, false);
    } else {
      SetTipsWords(true, kWaitChoiceText);
      view->InitStone(board_, true);
    }
    return;
  }
  if (state != kReconnectPlaying) {
    return;
  }
  const int index = msg.board.value();
  if (BoardOfIndex(index) == nullptr) {
    return;
  }
  StopAllActions();
  ClearReadyMarks();
  if (CChessPlayer* mover = GetPlayerByChairId(msg.moverChair.value())) {
    mover->OnMoveStone();
  }
  InitGaming(index);
  // Set after the game screen is built, which clears it; the desk buttons it hid come back.
  gameRunning_ = true;
  gameStarted_ = true;
  InitDeskIcon(true);
  CChessPlayer* view = seats_[0].get();
  if (view == nullptr) {
    return;
  }
  view->OnNextPushCard(false);
  view->SetRoundAndStepTimer(static_cast<float>(AtChair(msg.clockByChair, local)),
                             static_cast<float>(msg.step.value()));
  if (seats_[1]) {
    // The other chair is 1 minus the local one: 0 gives 1 and 1 gives 0. The sum is done in long
    // long and clamped, so an extreme chair number can't overflow.
    seats_[1]->SetRoundAndStepTimer(static_cast<float>(AtChair(msg.clockByChair, Tavik::ClampToInt(1LL - local))),
                                    kStepSeconds);
  }
  const bool red = local == msg.redChair.value();
  view->ReconnectInitStone(msg.stones.bytes(), red);
  view->SetIsRed(red);
  if (seats_[1]) {
    seats_[1]->SetIsRed(!red);
  }
  // The toggle is 1 when red sits at chair 0: local 0 with red, or local 1 with black. That is the
  // state OnInitStoneMsg would have left, so the next game swaps the colours as usual.
  colourToggle_ = (red && local != 1) || (!red && local == 1) ? 1 : 0;
}

}  // namespace CCHESS
