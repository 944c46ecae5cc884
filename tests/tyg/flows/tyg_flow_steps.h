// What the banker game's flows share: finding the table on screen and the server's game, sitting down, a tap, and
// the door totals compared with the server's stakes.
#pragma once

#include <gtest/gtest.h>

#include <numeric>

#include "games/tyg/rules/round.h"
#include "games/tyg/view/tyg_game.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/tyg_game.h"
#include "support/client_flow.h"
#include "support/flow_find.h"

namespace tyg_flow {

inline TYG::CTYGMJGame* Game() {
  return support::FindOnStage<TYG::CTYGMJGame>();
}

inline standin::TygGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<standin::TygGame>(flow, chair);
}

inline bool Tap(support::ClientFlow& flow, const engine::Node* node) {
  if (node == nullptr || !node->IsVisibleOnScreen()) {
    return false;
  }
  flow.host().Tap(support::ClientFlow::Centre(*node));
  flow.Frames(2);
  return true;
}

inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidTyg;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([&] { return Game() != nullptr && ServerGame(flow) != nullptr; }, 900));
}

inline bool TotalsMatch(support::ClientFlow& flow) {
  standin::TygGame* server = ServerGame(flow);
  if (server == nullptr || Game() == nullptr) {
    return false;
  }
  for (int d = 0; d < TYG::kDoors; ++d) {
    const auto& door = server->stakes()[static_cast<std::size_t>(d)];
    if (Game()->doorTotals()[static_cast<std::size_t>(d)] != std::accumulate(door.begin(), door.end(), 0)) {
      return false;
    }
  }
  return true;
}

// The door totals on the screen are the server's, once the bets on their way have arrived.
inline void ExpectTotalsMatch(support::ClientFlow& flow) {
  EXPECT_TRUE(flow.WaitFor([&] { return TotalsMatch(flow); }, 30)) << "the door totals are the server's";
}

}  // namespace tyg_flow
