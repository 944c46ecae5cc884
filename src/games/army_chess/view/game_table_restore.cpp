// The army chess table's restore of a running game: the board, the dead leaders and the turn, as the game server
// gives them to a player coming back.
#include <string_view>

#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/game_table.h"

namespace Kardombel {

namespace {
// The most pieces a restored board can hold: two full layouts.
constexpr int kMostPieces = 2 * kPiecesPerSide;
}  // namespace

void GameTable::OnNotifyGameStates(MSG_KDB_NOTIFY_GAME_STATES& msg) {
  updatePlayer(1);
  showLocalPlayer();
  if (!board_) {
    return;
  }
  board_->clearAllChess();
  int put = 0;
  for (std::size_t chair = 0; chair < msg.seats.size(); ++chair) {
    const int view = CalcViewId(static_cast<int>(chair));
    if (!IsView(view)) {
      continue;
    }
    const MSG_KDB_NOTIFY_GAME_STATES_SeatInfo& seat = msg.seats[chair];
    for (std::size_t i = 0; i < seat.pieces.size() && put < kMostPieces; ++i) {
      const MSG_KDB_NOTIFY_GAME_STATES_ChessInfo& piece = seat.pieces[i];
      const std::optional<SMALL_POINT> point = ReadPoint(piece.column, piece.row);
      const int code = piece.chess;
      if (!point || code < 0 || code > 0xff) {
        continue;
      }
      if (board_->putChess(view, GameLogic::LogicToView(localChair_, *point), static_cast<CHESS>(code)) != nullptr) {
        ++put;
      }
    }
    const std::string_view dead = seat.deadLeaders.bytes();
    for (std::size_t arm = 0; arm < dead.size() && arm < 3; ++arm) {
      if (dead[arm] != 0) {
        panels_[view]->markDeadOfLeader(static_cast<int>(arm) + 1);
      }
    }
  }
  showMoveState(msg.chair, msg.seconds);
  updateStatus();
}

}  // namespace Kardombel
