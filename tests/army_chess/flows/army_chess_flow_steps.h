// What army chess flows share: finding the table and board on screen and the server's game, entering a room, the
// layout declared ready, a legal move by touches, and the board on screen compared with the server's.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/scene/director.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/game_table.h"
#include "games/army_chess/view/res.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/army_chess_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"

namespace army_chess_flow {

using Kardombel::Chessboard;
using Kardombel::GameLogic;
using Kardombel::GameTable;
using Kardombel::SMALL_POINT;
using standin::ArmyChessGame;

inline SMALL_POINT P(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

inline GameTable* Table() {
  return support::FindOnStage<GameTable>();
}
inline Chessboard* Board() {
  GameTable* table = Table();
  return table == nullptr ? nullptr : table->board();
}
inline int Mode() {
  Chessboard* board = Board();
  return board == nullptr ? -1 : board->mode();
}

inline ArmyChessGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<ArmyChessGame>(flow, chair);
}

// Enters an army chess room and waits for the layout.
inline void EnterRoom(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidArmyChess;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeLayout; }, 600));
}

inline void TapCell(support::ClientFlow& flow, SMALL_POINT cell) {
  flow.host().Tap(Board()->ConvertToWorldSpace(Kardombel::KDB_convertToCCP(cell)));
  flow.Frames(1);
}

// Declares the layout ready by its button and waits for the game to begin.
inline void ReadyAndBegin(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.TapPicture("game/kardombel/button/ready.png"));
  ASSERT_TRUE(
      flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn || Mode() == Chessboard::kModeOpponentTurn; }, 900));
}

inline bool Settled() {
  return Board() != nullptr && Board()->Move_getAnimationLeftTime() == 0;
}

// The screen's board holds what the server's holds: every own piece with its rank, every enemy piece with its arm.
// The cells where the board on screen is not the server's, or -1 while there is no game or the seat is not the
// server's local chair.
inline int BoardDifferences(support::ClientFlow& flow) {
  int chair = -1;
  ArmyChessGame* game = ServerGame(flow, &chair);
  if (game == nullptr || Table() == nullptr || Table()->localChair() != chair) {
    return -1;
  }
  int differences = 0;
  for (int y = 0; y < Kardombel::kRows; ++y) {
    for (int x = 0; x < Kardombel::kColumns; ++x) {
      const Kardombel::Chess* shown = Board()->getChess(P(x, y));
      const auto* held = game->logic().GetChess(GameLogic::ViewToLogic(chair, P(x, y)));
      if ((shown == nullptr) != (held == nullptr)) {
        ++differences;
        continue;
      }
      if (shown == nullptr) {
        continue;
      }
      const bool own = held->side == chair;
      if (shown->side() != (own ? 0 : 1) ||
          (own ? shown->code() != held->code : Kardombel::ArmOf(shown->code()) != Kardombel::ArmOf(held->code))) {
        ++differences;
      }
    }
  }
  return differences;
}

// The board on screen is the server's. A move the server has just made may still be on its way over the link, which
// runs on its own thread: the screen is given a second of frames to take it.
inline void ExpectBoardMatchesServer(support::ClientFlow& flow) {
  flow.WaitFor([&flow] { return BoardDifferences(flow) == 0; }, 30);
  int chair = -1;
  ArmyChessGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(Table()->localChair(), chair);
  EXPECT_EQ(BoardDifferences(flow), 0) << "cells that differ from the server's";
}

// A legal move of the local side, an attack when there is one: from the client's own board and path search.
inline std::optional<std::pair<SMALL_POINT, SMALL_POINT>> ChooseMove(std::mt19937& random) {
  GameLogic logic;
  Board()->fillLogicChess(logic);
  std::vector<std::pair<SMALL_POINT, SMALL_POINT>> attacks;
  std::vector<std::pair<SMALL_POINT, SMALL_POINT>> others;
  std::vector<SMALL_POINT> path;
  for (const auto& piece : logic.GetChessList(0)) {
    if (!logic.IsMovable(0, piece.point)) {
      continue;
    }
    for (int y = 0; y < Kardombel::kRows; ++y) {
      for (int x = 0; x < Kardombel::kColumns; ++x) {
        if (!logic.FindPath(0, piece.point, P(x, y), path)) {
          continue;
        }
        const auto* target = logic.GetChess(P(x, y));
        (target != nullptr ? attacks : others).emplace_back(piece.point, P(x, y));
      }
    }
  }
  auto& pool = !attacks.empty() && random() % 4 != 0 ? attacks : (others.empty() ? attacks : others);
  if (pool.empty()) {
    return std::nullopt;
  }
  return pool[random() % pool.size()];
}

// One own move by touches; false when the game ended instead.
inline bool PlayOwnMove(support::ClientFlow& flow, std::mt19937& random) {
  const auto move = ChooseMove(random);
  if (!move) {
    return false;
  }
  TapCell(flow, move->first);
  EXPECT_TRUE(Board()->focusFrame().isSelection());
  TapCell(flow, move->second);
  // Sent, and perhaps answered within the same frame.
  EXPECT_NE(Mode(), Chessboard::kModeOwnTurn);
  return flow.WaitFor([] { return Mode() != Chessboard::kModeMoveSent; }, 300);
}

}  // namespace army_chess_flow
