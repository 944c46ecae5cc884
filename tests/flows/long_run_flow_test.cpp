// A long run: a hundred trips from the lobby to a table of each game in turn and back, by the lobby's own enter
// request and the table's own leave request. What the client holds once back in the lobby (engine objects,
// network listeners, textures, heap) must not grow from trip to trip.
#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdio>
#include <vector>

#include "app/game_module.h"
#include "app/table_scene.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "lobby/lobby_scene.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "table/table_base.h"

namespace {

using support::FindNode;

engine::Scene* Running() {
  return engine::Director::instance().RunningScene();
}

struct Holdings {
  long objects = 0;
  std::size_t listeners = 0;
  std::size_t textures = 0;
  double heapMb = 0;
};

Holdings Now() {
  Holdings now;
  now.objects = engine::Object::LiveCount();
  // Listeners of gone owners wait for the dispatcher's next sweep, which comes when the list has doubled: how many
  // are waiting depends on where the trips fall in that cycle, so only those whose owners are still there count.
  now.listeners = INetManage::shareNetMgr()->LiveListenerCount();
  now.textures = engine::TextureCache::instance().Count();
  now.heapMb = static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
  return now;
}

std::vector<int> Games() {
  std::vector<int> ids;
  for (const plovex::PID game : game_module_ids()) {
    ids.push_back(static_cast<int>(game));
  }
  return ids;
}

// Tables that seat the player among robots and never begin, so that every trip can leave at once.
standin::GameRegistry Seating() {
  standin::GameRegistry games;
  for (const int id : Games()) {
    games.Add(id, [] { return std::unique_ptr<standin::TableGame>(); });
  }
  return games;
}

TEST(LongRun, AHundredTripsToTheTablesAndBackHoldNoMoreThanEarlierTripsToTheSameGame) {
  const std::vector<int> games = Games();
  ASSERT_FALSE(games.empty());
  support::ClientFlow flow({1365, 768}, Seating());
  ASSERT_TRUE(flow.WaitFor(
      [] { return INetManage::shareNetMgr()->IsLogined() && FindNode<CLobbyScene>(Running()) != nullptr; }, 900));
  flow.Frames(60);

  // What is held back in the lobby depends on the table last left (its textures may wait for the next clean-up),
  // so trips are compared with a trip to the same game.
  std::vector<Holdings> after(1);
  for (int trip = 1; trip <= 100; ++trip) {
    const int game = games[static_cast<std::size_t>(trip) % games.size()];
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = game;
    enter.grade = 1;
    INetManage::shareNetMgr()->SendToLobby(enter);
    ASSERT_TRUE(flow.WaitFor([] { return FindNode<CTableBase>(Running()) != nullptr; }, 600))
        << "trip " << trip << " to game " << game;
    flow.Frames(20);
    CTableBase* table = FindNode<CTableBase>(Running());
    ASSERT_NE(table, nullptr);
    table->SendLeaveSceneRequest();
    ASSERT_TRUE(flow.WaitFor([] { return FindNode<CLobbyScene>(Running()) != nullptr; }, 600))
        << "back from trip " << trip << " to game " << game;
    flow.Frames(30);
    after.push_back(Now());
    if (trip % 10 == 0) {
      const Holdings& now = after.back();
      std::printf("trip %3d: %ld objects, %zu listeners, %zu textures, %.2f MB heap\n", trip, now.objects,
                  now.listeners, now.textures, now.heapMb);
    }
  }
  // The first trip to the same game as the last one, from the twentieth trip on.
  std::size_t first = 20;
  while (first % games.size() != 100 % games.size()) {
    ++first;
  }
  const Holdings& early = after[first];
  const Holdings& late = after.back();
  // The lobby's own animations come and go: a few objects either way are its life, not a leak.
  EXPECT_LE(late.objects, early.objects + 20);
  EXPECT_LE(late.listeners, early.listeners + 10);
  EXPECT_LE(late.textures, early.textures);
  EXPECT_LE(late.heapMb, early.heapMb + 1.0);
  support::ExpectNoMissingResource(flow);
}

}  // namespace
