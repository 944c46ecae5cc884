// The fishing table played through the whole client against the stand-in by touches, from a lower and an upper
// seat: aiming, firing and catching with the shown gold and the statistics equal to the server's account; a lock
// that fires by itself; a change of table, a dropped link and leaving with nothing left behind; a knockout match
// to its award and an ordinary table after it; stray notices of every kind; and no picture or sound missing.
#include <gtest/gtest.h>

#include <random>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/system/clock.h"
#include "fish/flows/fish_flow_steps.h"
#include "games/fish/view/dlg_match_award.h"
#include "games/fish/view/dlg_stats.h"
#include "games/fish/view/fire_manager.h"
#include "games/fish/view/fish.h"
#include "games/fish/view/fish_manager.h"
#include "games/fish/view/game_table.h"
#include "games/fish/view/match_layer.h"
#include "games/fish/view/my_data.h"
#include "games/fish/view/my_kmatch.h"
#include "games/fish/view/player_manager.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/fish_game.h"
#include "standin/knockout_tables.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"
#include "table/table_environment.h"
#include "ui/button.h"
#include "util/clock.h"

namespace {

using Fish::GameTable;
using Fish::MyData;

// The free fishing match, which starts when full.
constexpr int kKnockoutMatch = 9070031;
constexpr netmsg::PROCPATH kStrayPath{0, 0, 0};

using support::FindOnStage;
using support::FlowLobby;

using fish_flow::Enter;
using fish_flow::Game;
using fish_flow::Hold;
using fish_flow::LocalId;
using fish_flow::ServerChair;
using fish_flow::ServerGame;
using fish_flow::ServerTable;
using fish_flow::ShownGold;
using fish_flow::Tap;

// How many nodes on stage show the text.
int Shown(support::ClientFlow& flow, const std::string& text) {
  return flow.CountVisible([&text](const engine::Node& node) { return node.Text() == text; });
}

// How many nodes in the subtree show the text.
int ShownUnder(engine::Node& node, const std::string& text) {
  int count = node.Text() == text ? 1 : 0;
  for (const auto& child : node.Children()) {
    count += ShownUnder(*child, text);
  }
  return count;
}

class FishFlow : public ::testing::TestWithParam<engine::Size> {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  void TearDown() override {
    AppDelegate::SetLobbySceneMaker(nullptr);
    Tavik::set_time_source(nullptr);
    engine::Clock::Restore();
  }

  std::string Shape() const { return std::to_string(static_cast<int>(GetParam().width)); }
  // Seats the local player at an upper seat (2 or 3) or a lower one (0 or 1) by changing tables until it sits there.
  static void SeatAt(support::ClientFlow& flow, bool upper) {
    for (int tries = 0; tries < 40; ++tries) {
      const int seat = MyData::instance().localSeat();
      if ((seat >= 2) == upper) {
        return;
      }
      const int table = MyData::instance().tableId();
      Game()->SendPeizhuoRequest();
      ASSERT_TRUE(flow.WaitFor([&] { return MyData::instance().tableId() != table; }, 300));
      flow.Frames(5);
    }
    FAIL() << "never seated " << (upper ? "above" : "below");
  }

  static void OpenMenu(support::ClientFlow& flow) {
    Fish::LeftMenu* menu = Game()->leftMenu();
    ASSERT_NE(menu, nullptr);
    if (!menu->isOpen()) {
      ASSERT_TRUE(Tap(flow, menu->switchButton()));
      flow.Frames(10);
    }
  }

  // Fires by touches in a fan across the sea until the server has counted a catch for the local seat, then waits
  // for the last bullets to end.
  static void FireUntilACatch(support::ClientFlow& flow) {
    standin::FishGame* server = ServerGame(flow);
    ASSERT_NE(server, nullptr);
    const int chair = ServerChair(flow);
    const engine::Size window = engine::Director::instance().WinSize();
    const long long gainedBefore = server->gained(chair);
    for (int round = 0; round < 40 && server->gained(chair) == gainedBefore; ++round) {
      const float x = window.width * (0.2f + 0.15f * static_cast<float>(round % 5));
      Hold(flow, {x, window.height * 0.55f}, 45);
      flow.Frames(30);
    }
    ASSERT_GT(server->gained(chair), gainedBefore) << "no catch";
    ASSERT_TRUE(flow.WaitFor([&] { return server->bulletsOf(chair) == 0; }, 30 * 60)) << "bullets never ended";
    flow.Frames(15);
  }

  // The shown gold is the server's, which is the start less the shots plus the catches.
  static void ExpectGoldAccount(support::ClientFlow& flow, int startGold) {
    standin::FishGame* server = ServerGame(flow);
    const int chair = ServerChair(flow);
    const standin::User* user = flow.server().FindUser(LocalId());
    ASSERT_TRUE(server != nullptr && user != nullptr);
    EXPECT_EQ(user->gold, startGold - server->spent(chair) + server->gained(chair));
    EXPECT_EQ(ShownGold(), std::to_string(user->gold));
    EXPECT_EQ(MyData::instance().capturedGold(), server->gained(chair)) << "the catches the client counted";
  }
};

TEST_P(FishFlow, FromBelowAndAboveAimFireCatchAndTheAccountsAgree) {
  support::ClientFlow flow(GetParam());
  Enter(flow, 0);
  const int startGold = flow.server().FindUser(LocalId())->gold;
  // The table in play: fish have swum in from the edges before the shot.
  const engine::Size window = engine::Director::instance().WinSize();
  const auto inSea = [&window] {
    int count = 0;
    for (const auto& [id, fish] : Game()->fishManager()->fishes()) {
      const engine::Vec2 at = fish.getPosition();
      count += fish.isTargetable() && at.x > 0 && at.x < window.width && at.y > 0 && at.y < window.height ? 1 : 0;
    }
    return count;
  };
  ASSERT_TRUE(flow.WaitFor([&] { return inSea() >= 4; }, 20 * 30)) << "no fish swims in the sea";
  EXPECT_FALSE(flow.Screenshot("fish_flow_table_" + Shape()).empty());

  SeatAt(flow, false);
  const int lowerStart = flow.server().FindUser(LocalId())->gold;
  FireUntilACatch(flow);
  ExpectGoldAccount(flow, lowerStart);
  EXPECT_FALSE(flow.Screenshot("fish_flow_lower_" + Shape()).empty());

  // The statistics dialog shows what the server paid for the catches.
  OpenMenu(flow);
  ASSERT_TRUE(Tap(flow, Game()->leftMenu()->button(1)));
  auto* stats = FindOnStage<Fish::DlgStats>();
  ASSERT_NE(stats, nullptr);
  flow.Frames(5);
  // Only the dialog's own total: a seat elsewhere on the table may show the same number.
  EXPECT_EQ(ShownUnder(*stats, std::to_string(ServerGame(flow)->gained(ServerChair(flow)))), 1);
  EXPECT_FALSE(flow.Screenshot("fish_flow_stats_" + Shape()).empty());
  flow.Back();
  flow.Frames(3);
  EXPECT_EQ(FindOnStage<Fish::DlgStats>(), nullptr);
  flow.Back();  // the menu closes again
  flow.Frames(10);
  EXPECT_FALSE(Game()->leftMenu()->isOpen());

  SeatAt(flow, true);
  EXPECT_GE(MyData::instance().localSeat(), 2);
  EXPECT_EQ(MyData::instance().viewIdFromSeatId(MyData::instance().localSeat()) / 2, 0) << "shown at the bottom";
  const int upperStart = flow.server().FindUser(LocalId())->gold;
  FireUntilACatch(flow);
  ExpectGoldAccount(flow, upperStart);
  EXPECT_FALSE(flow.Screenshot("fish_flow_upper_" + Shape()).empty());
  EXPECT_LT(flow.server().FindUser(LocalId())->gold, startGold + 1000000);
  support::ExpectNoMissingResource(flow);
}

TEST_P(FishFlow, ChangeTableDropTheLinkAndLeaveLeaveNothingBehind) {
  support::ClientFlow flow(GetParam());
  Enter(flow, 0);
  const engine::Size window = engine::Director::instance().WinSize();
  Hold(flow, {window.width / 2, window.height * 0.6f}, 20);

  // A lock: the lock switch, then a touch on a fish well inside the sea; shots then go by themselves.
  ASSERT_TRUE(Tap(flow, Game()->rightMenu().button(Fish::RightButton::kLock)->button()));
  const auto lockable = [&window](const Fish::Fish& fish) {
    const engine::Vec2 at = fish.getPosition();
    return fish.isTargetable() && at.x > window.width * 0.25f && at.x < window.width * 0.75f &&
           at.y > window.height * 0.3f && at.y < window.height * 0.7f;
  };
  // A fish can swim out from under the finger, or behind another, in the frame the touch is taken: a few touches
  // are allowed, each on a fish well inside the sea.
  int touches = 0;
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        if (Game()->fireManager()->getLocalLockTarget() != nullptr) {
          return true;
        }
        for (const auto& [id, fish] : Game()->fishManager()->fishes()) {
          if (touches < 5 && lockable(fish)) {
            flow.host().Tap(fish.getPosition());
            ++touches;
            flow.Frames(2);
            break;
          }
        }
        return Game()->fireManager()->getLocalLockTarget() != nullptr;
      },
      600))
      << "a touched fish is locked (" << touches << " touches)";
  const long long spentBefore = ServerGame(flow)->spent(ServerChair(flow));
  flow.Frames(20);
  if (Game()->fireManager()->getLocalLockTarget() != nullptr) {
    EXPECT_GT(ServerGame(flow)->spent(ServerChair(flow)), spentBefore) << "a lock fires without a touch";
  }
  EXPECT_FALSE(flow.Screenshot("fish_flow_locked_" + Shape()).empty());

  // Change of table by the menu while locked: a new welcome, no lock left from the old table.
  const int table = MyData::instance().tableId();
  OpenMenu(flow);
  ASSERT_TRUE(Tap(flow, Game()->leftMenu()->button(4)));
  ASSERT_TRUE(flow.WaitFor([&] { return MyData::instance().tableId() != table; }, 300));
  flow.Frames(10);
  EXPECT_EQ(Game()->fireManager()->getLocalLockTarget(), nullptr);

  // A dropped link: the client logs in again and is welcomed back at the same table, seat and panels.
  const int seat = MyData::instance().localSeat();
  const int sameTable = MyData::instance().tableId();
  for (const int id : flow.server().ConnectionIds()) {
    flow.server().Cut(id);
  }
  ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 300));
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 30 * 30));
  ASSERT_TRUE(flow.WaitFor(
      [&] { return MyData::instance().tableId() == sameTable && Game()->playerManager()->panel(0); }, 600));
  EXPECT_EQ(MyData::instance().localSeat(), seat);
  Hold(flow, {window.width / 2, window.height * 0.6f}, 20);
  EXPECT_GT(ServerGame(flow)->spent(ServerChair(flow)), 0) << "firing again after the reconnect";
  EXPECT_FALSE(flow.Screenshot("fish_flow_reconnected_" + Shape()).empty());

  // Leaving by the menu's back button: the lobby, with the click sound as the player set it.
  OpenMenu(flow);
  ASSERT_TRUE(Tap(flow, Game()->leftMenu()->button(0)));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300)) << "back in the lobby";
  EXPECT_EQ(ui::CButton::IsBtnClickSndEnabled(), !TableEnvironment().IsSndEffectMute());
  support::ExpectNoMissingResource(flow);
}

TEST_P(FishFlow, StrayNoticesOfEveryKindInAnyOrderLeaveTheTableRunning) {
  support::ClientFlow flow(GetParam());
  Enter(flow, 0);
  std::mt19937 random(5);
  const auto any = [&random] { return static_cast<int>(random() % 2000) - 1000; };
  const unsigned id = LocalId();
  for (int round = 0; round < 60; ++round) {
    switch (random() % 8) {
      case 0: {
        Fish::MSG_FISH_FIRE_NOTIFY fire;
        fire.seat = any() % 6;
        fire.angle = any();
        fire.size = any();
        fire.bulletId = any();
        flow.server().ScriptToUser(id, kStrayPath, fire);
        break;
      }
      case 1: {
        Fish::MSG_FISH_CAPTURE_NOTIFY capture;
        capture.seat = any() % 6;
        capture.bulletId = any();
        capture.gold = any();
        capture.multiplier = any();
        auto& item = capture.fish.emplace_back();
        item.fishId = any();
        item.kind = any();
        flow.server().ScriptToUser(id, kStrayPath, capture);
        break;
      }
      case 2: {
        Fish::MSG_FISH_NOTIFY_ADD_FISH add;
        auto& item = add.fish.emplace_back();
        item.fishId = any();
        item.kind = any() % 120;
        item.trackId = any();
        item.speed = any() % 50;
        item.delay = any() % 10;
        item.flags = any();
        item.angle = any();
        flow.server().ScriptToUser(id, kStrayPath, add);
        break;
      }
      case 3: {
        Fish::MSG_FISH_LOCK_NOTIFY lock;
        lock.seat = any() % 6;
        lock.fishId = any();
        flow.server().ScriptToUser(id, kStrayPath, lock);
        break;
      }
      case 4: {
        Fish::MSG_FISH_ADJUST_PAO_NOTIFY adjust;
        adjust.seat = any() % 6;
        adjust.size = any();
        flow.server().ScriptToUser(id, kStrayPath, adjust);
        break;
      }
      case 5: {
        Fish::MSG_FISH_NOTIFY_STAGE_CHANGED stage;
        stage.stage = any() % 8;
        flow.server().ScriptToUser(id, kStrayPath, stage);
        break;
      }
      case 6: {
        Fish::MSG_FISH_NOTIFY_WELCOME welcome;
        welcome.stage = any() % 5;
        welcome.seats[any() % 6].size = any();
        flow.server().ScriptToUser(id, kStrayPath, welcome);
        break;
      }
      default: {
        plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY leave;
        leave.chair = any() % 6;
        leave.userId = static_cast<unsigned>(any());
        flow.server().ScriptToUser(id, kStrayPath, leave);
        break;
      }
    }
    flow.Frames(2);
  }
  flow.Frames(60);
  ASSERT_NE(Game(), nullptr);
  EXPECT_GE(MyData::instance().localSeat(), 0);
}

TEST_P(FishFlow, AKnockoutMatchToItsAwardThenAnOrdinaryTable) {
  standin::GameRegistry games = standin::GameRegistry::BuiltIn();
  games.Add(plovex::kPidFish, [] {
    auto game = std::make_unique<standin::FishGame>();
    game->SetMatchStageMs(8000);
    return game;
  });
  support::ClientFlow flow(GetParam(), std::move(games));
  flow.server().knockoutTables().SetFinalRank(1);
  Enter(flow, kKnockoutMatch);
  ASSERT_TRUE(flow.WaitFor([] { return Game()->matchLayer() && Game()->matchLayer()->board(); }, 300));
  EXPECT_TRUE(Fish::MyKmatch::instance().inMatch());
  const engine::Size window = engine::Director::instance().WinSize();
  Hold(flow, {window.width / 2, window.height * 0.6f}, 30);
  flow.Frames(30);
  EXPECT_FALSE(flow.Screenshot("fish_flow_match_" + Shape()).empty());

  // A change of table is refused in the match.
  const int table = MyData::instance().tableId();
  OpenMenu(flow);
  ASSERT_TRUE(Tap(flow, Game()->leftMenu()->button(4)));
  flow.Frames(30);
  EXPECT_EQ(MyData::instance().tableId(), table);
  EXPECT_GE(Shown(flow, "比赛时不允许换桌！"), 1);
  flow.Back();
  flow.Frames(10);

  bool countdownShot = false;
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        if (!countdownShot && Game() != nullptr && Game()->matchLayer()->endText() != nullptr) {
          countdownShot = true;
          flow.Screenshot("fish_flow_match_countdown_" + Shape());
        }
        return FindOnStage<Fish::DlgMatchAward>() != nullptr;
      },
      30 * 60))
      << "no award";
  flow.Frames(10);
  EXPECT_FALSE(flow.Screenshot("fish_flow_award_" + Shape()).empty());
  ASSERT_TRUE(flow.TapPicture("match_award_bt2.png") || Tap(flow, FindOnStage<Fish::DlgMatchAward>()->panel()));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300)) << "back in the lobby";

  // An ordinary table after the match: no board, no match state, a table change allowed.
  Enter(flow, 0);
  EXPECT_FALSE(Fish::MyKmatch::instance().inMatch());
  EXPECT_EQ(Game()->matchLayer()->board(), nullptr);
  const int ordinary = MyData::instance().tableId();
  OpenMenu(flow);
  ASSERT_TRUE(Tap(flow, Game()->leftMenu()->button(4)));
  ASSERT_TRUE(flow.WaitFor([&] { return MyData::instance().tableId() != ordinary; }, 300));
  support::ExpectNoMissingResource(flow);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FishFlow, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
