// What Chinese chess flows share: finding the table on screen and the server's game, entering a room, starting a
// game, a move by two taps, and the stones on screen compared with the server's board.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/scene/director.h"
#include "games/xiangqi/rules/move_generator.h"
#include "games/xiangqi/view/chess_game.h"
#include "games/xiangqi/view/chess_player0.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "standin/table.h"
#include "standin/xiangqi_game.h"
#include "support/client_flow.h"
#include "support/flow_find.h"

namespace xiangqi_flow {

using CCHESS::CChessGame;
using CCHESS::CChessPlayer0;
using standin::XiangqiGame;

inline CChessGame* Game() {
  return support::FindOnStage<CChessGame>();
}
inline CChessPlayer0* Local() {
  return Game() != nullptr ? Game()->localSeat() : nullptr;
}

inline XiangqiGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<XiangqiGame>(flow, chair);
}

inline void Enter(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidChineseChess;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Game()->startMenu() != nullptr; }, 600));
  flow.Frames(5);
}

// The stones of the local view as a board with the local side at the bottom.
inline CCHESS::Board ScreenBoard() {
  CCHESS::Board board;
  board.fill(CCHESS::kEmptyCell);
  for (int slot = 0; slot < CCHESS::kStoneSlots; ++slot) {
    const CCHESS::Stone* stone = Local()->StoneInSlot(slot);
    if (stone != nullptr && !stone->getisDead() && CCHESS::OnBoard(stone->getX(), stone->getY())) {
      board[CCHESS::CellIndex(stone->getX(), stone->getY())] = CCHESS::CodeOf(stone->getType(), stone->getisRed());
    }
  }
  return board;
}

inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  XiangqiGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  const bool red = game->redChair() == chair;
  const CCHESS::Board server = red ? game->board() : CCHESS::TurnBoard(game->board());
  EXPECT_EQ(ScreenBoard(), server);
  EXPECT_EQ(Local()->GetIsRed(), red);
}

inline bool LocalTurn(support::ClientFlow& flow) {
  int chair = -1;
  XiangqiGame* game = ServerGame(flow, &chair);
  // The rule banner takes every touch while it shows.
  return game != nullptr && game->phase() == XiangqiGame::Phase::kPlaying && game->turn() == chair &&
         Local() != nullptr && Local()->turn() && Local()->canClick() && Game()->ruleBanner() == nullptr;
}

inline void TapCell(support::ClientFlow& flow, int x, int y) {
  flow.host().Tap(CCHESS::Stone::CellCentre(x, y));
  flow.Frames(1);
}

// A move that mates at once, else one after which every answer leaves a mate, else none.
inline std::optional<CCHESS::Move> WinningMove(const CCHESS::Board& board, bool red) {
  const auto moves = CCHESS::LegalMoves(board, red);
  for (const CCHESS::Move& move : moves) {
    if (CCHESS::LegalMoves(CCHESS::TurnBoard(CCHESS::ApplyMove(board, move)), !red).empty()) {
      return move;
    }
  }
  for (const CCHESS::Move& move : moves) {
    const CCHESS::Board after = CCHESS::TurnBoard(CCHESS::ApplyMove(board, move));
    const auto answers = CCHESS::LegalMoves(after, !red);
    if (std::all_of(answers.begin(), answers.end(), [&](const CCHESS::Move& answer) {
          return CCHESS::ForcesWinWithin(CCHESS::TurnBoard(CCHESS::ApplyMove(after, answer)), red, 1);
        })) {
      return move;
    }
  }
  return std::nullopt;
}

// One legal move by two taps: the stone, then its target (a winning one when asked for and there is one). The
// illegal tap first, when asked for, sends nothing.
inline void PlayMove(support::ClientFlow& flow, int turn, bool illegalFirst, bool toWin = false) {
  int chair = -1;
  XiangqiGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  const auto moves = CCHESS::LegalMoves(ScreenBoard(), Local()->GetIsRed());
  ASSERT_FALSE(moves.empty());
  CCHESS::Move move = moves[static_cast<std::size_t>(turn * 7) % moves.size()];
  if (toWin) {
    move = WinningMove(ScreenBoard(), Local()->GetIsRed()).value_or(move);
  }
  if (illegalFirst) {
    TapCell(flow, move.x1, move.y1);
    EXPECT_TRUE(Local()->selecting());
    // A cell the stone cannot reach: refused on the spot, the selection kept and the turn still ours.
    int far = 0;
    while (std::find_if(moves.begin(), moves.end(),
                        [&](const CCHESS::Move& m) {
                          return m.x1 == move.x1 && m.y1 == move.y1 && m.x2 == far % CCHESS::kColumns && m.y2 == 5;
                        }) != moves.end() ||
           CCHESS::At(ScreenBoard(), far % CCHESS::kColumns, 5) != CCHESS::kEmptyCell) {
      ++far;
    }
    TapCell(flow, far % CCHESS::kColumns, 5);
    flow.Frames(10);
    EXPECT_EQ(game->turn(), chair);
    EXPECT_TRUE(Local()->selecting());
    // Tapping the stone again puts it down.
    TapCell(flow, move.x1, move.y1);
    EXPECT_FALSE(Local()->selecting());
    EXPECT_EQ(Local()->markerCount(), 0u);
  }
  TapCell(flow, move.x1, move.y1);
  ASSERT_TRUE(Local()->selecting());
  TapCell(flow, move.x2, move.y2);
  ASSERT_TRUE(flow.WaitFor([&] { return game->turn() != chair || game->phase() != XiangqiGame::Phase::kPlaying; }, 60))
      << "the move went through";
  flow.Frames(15);
  EXPECT_EQ(Local()->markerCount(), 0u) << "the markers go with the move";
}

inline bool EndShown() {
  return Game() != nullptr && Game()->endPanel() != nullptr && Game()->endPanel()->IsVisible();
}

// Taps the sure button of the open dialog.
inline void Confirm(support::ClientFlow& flow) {
  flow.Frames(2);
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/PublicRequire/btn_sure.png"));
  flow.Frames(2);
}

inline void StartNormalGame(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/GameStart/btn_normal.png"));
  ASSERT_TRUE(flow.WaitFor([&] { return Game()->gameStarted() && Local()->StonesInUse() == 32; }, 900));
}

}  // namespace xiangqi_flow
