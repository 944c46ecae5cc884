/*
 * Checks the way from a game id to its module and table, and the way back to the lobby when an id
 * has no module. The fixture records lobby calls on a fake screen and game starts on the shared
 * agent, and resets both before each test. The second test spells out the registry's ids in order,
 * so adding, removing or moving a game there means changing its rows too.
 */
#include "app/table_scene.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "app/game_module.h"
#include "app/recording_agent.h"
#include "engine/scene/director.h"
#include "services/fake_screen.h"

namespace {

class TableSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_->Reset();
    services::SetScreen(screen_);
    app_test::Agent().gameStarts = 0;
  }
  void TearDown() override {
    services::SetScreen(nullptr);
    engine::Director::instance().Reset();
  }

  std::shared_ptr<services_test::FakeScreen> screen_ = std::make_shared<services_test::FakeScreen>();
};

TEST_F(TableSceneTest, AGameWithoutAModuleLeavesTheRoomAndReturnsToTheLobby) {
  for (const int pid : {5005, 6002, 0}) {
    EXPECT_EQ(game_get_module(static_cast<plovex::PID>(pid)), nullptr);
    EXPECT_FALSE(game_create_table(static_cast<plovex::PID>(pid)));
  }
  // A module makes tables of its own game only.
  IGameModule* doudizhu = game_get_module(plovex::kPidDoudizhu);
  ASSERT_NE(doudizhu, nullptr);
  EXPECT_FALSE(doudizhu->CreateTable(static_cast<plovex::PID>(5002)));
  IGameModule* changsha = game_get_module(plovex::kPidChangshaMahjong);
  ASSERT_NE(changsha, nullptr);
  EXPECT_FALSE(changsha->CreateTable(plovex::kPidDoudizhu));
  EXPECT_FALSE(changsha->CreateTable(static_cast<plovex::PID>(6005)));
  EXPECT_FALSE(game_get_module(plovex::kPidTwoPlayerMahjong)->CreateTable(plovex::kPidChangshaMahjong));
  // A scene is still built for an id without a module, but its one child stays empty because there
  // is no table to put in it.
  auto scene = CTableScene::scene(static_cast<plovex::PID>(5005));
  ASSERT_EQ(scene->Children().size(), 1u);
  EXPECT_TRUE(scene->Children()[0]->Children().empty());
  auto& director = engine::Director::instance();
  director.RunWithScene(scene);
  // The lobby is expected from RunWithScene itself, before a frame is stepped. The frame at the
  // end has no check of its own: it takes the director through one update after the handover.
  EXPECT_EQ(screen_->lobbyScenes, 1);
  EXPECT_EQ(app_test::Agent().gameStarts, 0) << "no game started";
  director.StepFrame(1.0f / 30);
}

TEST_F(TableSceneTest, EachGameIdReachesTheModuleOfItsAccessor) {
  const std::pair<int, IGameModule* (*)()> rows[] = {
      {5001, IGameModule_get5001},          {5002, IGameModule_get5002},
      {5003, IGameModule_get5003},          {5004, IGameModule_get5004},
      {5006, IGameModule_getPaoDeKuai},     {5008, IGameModule_get5008},
      {5014, IGameModule_get5014},          {6001, IGameModule_getModuleGuoBiao2P},
      {6004, IGameModule_get6004},          {6005, IGameModule_get6005},
      {6030, IGameModule_getModuleGuoBiao}, {7001, IGameModule_get7001},
      {7002, IGameModule_get7002},          {7003, IGameModule_getFish},
  };
  std::vector<plovex::PID> ids;
  std::set<IGameModule*> modules;
  for (const auto& [pid, accessor] : rows) {
    ids.push_back(static_cast<plovex::PID>(pid));
    IGameModule* module = accessor();
    ASSERT_NE(module, nullptr) << pid;
    EXPECT_EQ(game_get_module(static_cast<plovex::PID>(pid)), module) << pid;
    EXPECT_EQ(accessor(), module) << pid << ": one module object a game";
    modules.insert(module);
  }
  // A set drops repeated pointers, so two games sharing a module would leave fewer than the 14
  // entries the rows call for.
  EXPECT_EQ(modules.size(), std::size(rows)) << "every game has a module of its own";
  EXPECT_EQ(game_module_ids(), ids) << "the registry knows the ids in this order";
  EXPECT_EQ(IGameModule_get5006(), IGameModule_getPaoDeKuai());
  // Each module makes tables of its own game only: asked for any other game of the client, it makes none.
  for (const auto& [pid, accessor] : rows) {
    // With 14 ids this asks 14 x 13 = 182 pairs of a module and a foreign id.
    for (const plovex::PID other : ids) {
      if (other != pid) {
        EXPECT_FALSE(accessor()->CreateTable(other)) << pid << " asked for " << other;
      }
    }
  }
}

}  // namespace
