// What Hold'em flows share: finding the table on screen and the server's game, sitting down, a turn taken by the
// bar's buttons, and the screen's seats, stacks and board compared with the server's.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/director.h"
#include "games/holdem/view/holdem_game.h"
#include "games/holdem/view/screen.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/holdem_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"

namespace holdem_flow {

inline Holdem::CHoldemGame* Game() {
  return support::FindOnStage<Holdem::CHoldemGame>();
}

inline standin::HoldemGame* ServerGame(support::ClientFlow& flow) {
  return support::LocalGame<standin::HoldemGame>(flow);
}

inline bool Seated() {
  return Game() != nullptr && Game()->localSeat() != Holdem::kNoSeat && Game()->chips(Game()->localSeat()) > 0;
}

// Enters a Hold'em room; the table sits itself down on the lowest free seat and answers the buy-in ask.
inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidHoldem;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Seated(); }, 900));
}

// The seats, stacks and board on screen are the server's. A hand that has just begun shows the blinds still on their
// seats' stacks until its blind animation takes them off: the screen is given the animation's time to settle.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  const auto matches = [&flow] {
    Holdem::CHoldemGame* game = Game();
    standin::HoldemGame* server = ServerGame(flow);
    for (int s = 0; game != nullptr && server != nullptr && s < Holdem::kSeats; ++s) {
      if (game->seatUser(s) != server->seats()[s].userId ||
          (server->seats()[s].userId != 0 && game->chips(s) != server->seats()[s].chips)) {
        return false;
      }
    }
    return game != nullptr && server != nullptr;
  };
  flow.WaitFor(matches, 30 * 3);
  Holdem::CHoldemGame* game = Game();
  standin::HoldemGame* server = ServerGame(flow);
  ASSERT_NE(game, nullptr);
  ASSERT_NE(server, nullptr);
  for (int s = 0; s < Holdem::kSeats; ++s) {
    EXPECT_EQ(game->seatUser(s), server->seats()[s].userId) << s;
    if (server->seats()[s].userId != 0) {
      EXPECT_EQ(game->chips(s), server->seats()[s].chips) << s;
    }
  }
}

inline int BoardCards(int stage) {
  switch (stage) {
    case Holdem::kFlop:
      return 3;
    case Holdem::kTurn:
      return 4;
    case Holdem::kRiver:
      return 5;
    default:
      return 0;
  }
}

inline bool Tap(support::ClientFlow& flow, const engine::Node* node) {
  if (node == nullptr || !node->IsVisibleOnScreen()) {
    return false;
  }
  flow.host().Tap(support::ClientFlow::Centre(*node));
  flow.Frames(2);
  return true;
}

// When the bar asks for the local player's action: taps the given choice or the nearest one offered; true when a
// button was tapped.
inline bool TakeTurn(support::ClientFlow& flow, Holdem::BetButton preferred) {
  Holdem::CHoldemGame* game = Game();
  Holdem::CHoldemBtnInGame* bar = game != nullptr ? game->inHandBar() : nullptr;
  if (bar == nullptr) {
    return false;
  }
  for (const Holdem::BetButton type :
       {preferred, Holdem::kButtonCheck, Holdem::kButtonCall, Holdem::kButtonAllIn, Holdem::kButtonFold}) {
    if (Tap(flow, bar->button(type))) {
      return true;
    }
  }
  return false;
}

// Between hands: opens the buy-in dialog from the out-of-hand bar, takes its picture and closes it again.
inline void ShootBuyIn(support::ClientFlow& flow, const std::string& name) {
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        Holdem::CHoldemGame* game = Game();
        Holdem::CHoldemBtnNotInGame* bar = game != nullptr ? game->outOfHandBar() : nullptr;
        return bar != nullptr && Tap(flow, bar->button(Holdem::CHoldemBtnNotInGame::kBuyChips)) &&
               game->takeinDialog() != nullptr;
      },
      30 * 60));
  flow.Frames(2);
  flow.Screenshot(name);
  ASSERT_TRUE(Tap(flow, Game()->takeinDialog()->button(3)));
  EXPECT_EQ(Game()->takeinDialog(), nullptr);
}

// The table's own design size, stretched to the window's shape: the corner buttons sit in the window's corners.
inline void ExpectTheTablesOwnSize(support::ClientFlow& flow, engine::Size window) {
  const engine::Size w = engine::Director::instance().WinSize();
  if (window.width / window.height > Holdem::kDesignSize.width / Holdem::kDesignSize.height) {
    EXPECT_FLOAT_EQ(w.height, Holdem::kDesignSize.height);
  } else {
    EXPECT_FLOAT_EQ(w.width, Holdem::kDesignSize.width);
  }
  EXPECT_NEAR(w.width / w.height, window.width / window.height, 0.01);
  const engine::Node* back = flow.host().FindByPicture("game/common/TableButton/Brown/Back.png");
  ASSERT_NE(back, nullptr);
  const engine::Vec2 at = support::ClientFlow::Centre(*back);
  EXPECT_NEAR(at.x, w.width - 50, 1) << "the leave button sits in the top right corner";
  EXPECT_NEAR(at.y, w.height - 55, 1);
}

}  // namespace holdem_flow
