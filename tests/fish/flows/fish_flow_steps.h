// What fishing flows share: finding the table on screen and the server's game, the table's time on the flow's
// clock, entering a room, holding a touch to aim and fire, and the gold the local seat shows.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/director.h"
#include "engine/system/clock.h"
#include "games/fish/view/game_table.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/player_manager.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/fish_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "util/clock.h"

namespace fish_flow {

using Fish::GameTable;
using Fish::MyData;

// The table's motion, fire rate and match clock run on the flow's stepped clock, as the server's do.
inline void StepTime(support::ClientFlow& flow) {
  constexpr long long kEpochMs = 1'700'000'000'000;
  Tavik::set_time_source([&flow] { return kEpochMs + flow.server().nowMs(); });
  engine::Clock::Replace([&flow] { return kEpochMs + flow.server().nowMs(); }, 0);
}

inline GameTable* Game() {
  return support::FindOnStage<GameTable>();
}
inline unsigned LocalId() {
  return IUser::shareLocalUser()->getId();
}

inline standin::Table* ServerTable(support::ClientFlow& flow) {
  return support::LocalTable(flow);
}
inline standin::FishGame* ServerGame(support::ClientFlow& flow) {
  standin::Table* table = ServerTable(flow);
  return table == nullptr ? nullptr : dynamic_cast<standin::FishGame*>(table->game());
}
inline int ServerChair(support::ClientFlow& flow) {
  standin::Table* table = ServerTable(flow);
  return table == nullptr ? -1 : table->ChairOf(LocalId());
}

inline void Enter(support::ClientFlow& flow, int domainId) {
  StepTime(flow);
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.domainId = domainId;
  enter.gameId = plovex::kPidFish;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && MyData::instance().localSeat() >= 0; }, 900));
  flow.Frames(30);
}

// Holds a touch at the point for the given frames, aiming and firing as a player does.
inline void Hold(support::ClientFlow& flow, engine::Vec2 at, int frames) {
  flow.host().TouchDown(at);
  for (int i = 0; i < frames; ++i) {
    flow.Frames(1);
    flow.host().TouchMove(at);
  }
  flow.host().TouchUp(at);
  flow.Frames(1);
}

// The value the local seat's panel shows.
inline std::string ShownGold() {
  GameTable* game = Game();
  if (game == nullptr || game->playerManager() == nullptr) {
    return {};
  }
  const int view = MyData::instance().viewIdFromSeatId(MyData::instance().localSeat());
  Fish::PlayerPanel* panel = view < 0 ? nullptr : game->playerManager()->panel(view);
  return panel == nullptr || panel->goldLabel() == nullptr ? std::string() : panel->goldLabel()->String();
}

inline bool Tap(support::ClientFlow& flow, const engine::Node* node) {
  if (node == nullptr || !node->IsVisibleOnScreen()) {
    return false;
  }
  flow.host().Tap(support::ClientFlow::Centre(*node));
  flow.Frames(3);
  return true;
}

}  // namespace fish_flow
