// A timed match played through against the stand-in: sitting down in the match room starts the status box, a touch
// opens the server's rank list, its button the rules, and touches close both again.
#include <gtest/gtest.h>

#include <string>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "match/match_detail_panel.h"
#include "match/match_rule_panel.h"
#include "match/match_status_panel.h"
#include "protocol/lobby.h"
#include "protocol/scene.h"
#include "protocol/timed_match.h"
#include "services/event_ids.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "support/client_flow.h"

namespace match {
namespace {

// Caps the wait from start to a seated table whose box has left mode 0; at the 30 frames a second
// used further down that is a little under 17 s.
constexpr int kLoginFrames = 500;

// What a table does for the match box: dispatching resumed on entering, a seat asked for, the box at the top left
// and the rules popped up when the box asks.
class MatchTable : public engine::Layer {
 public:
  MatchTable() {
    AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
    status_ = CMatchStatusPanel::create();
    const engine::Size window = engine::Director::instance().WinSize();
    status_->SetPosition(130, window.height - 60);
    // The popup becomes a child of the table, not of the box, and its order of 1000 puts it above
    // the box, which sits at 10.
    status_->setRuleCallback(
        [this](const MATCH_PROFILE& profile) { AddChild(CMatchRulePanel::create(profile), 1000); });
    AddChild(status_, 10);
    ScheduleUpdate();
  }
  // Undoes the Pause that the lobby makes just before ReplaceScene. Without the Resume the table
  // would stay paused, and the seat is asked for only once this layer is on stage.
  void OnEnter() override {
    engine::Layer::OnEnter();
    INetManage::shareNetMgr()->Resume();
    INetManage::shareNetMgr()->SendToScene(plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST{});
  }
  // Runs each frame because the constructor calls ScheduleUpdate. The lobby's own pump goes with
  // its scene, so the table needs this one for notices to reach the box.
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }
  CMatchStatusPanel* status() const { return status_.get(); }

 private:
  engine::Ref<CMatchStatusPanel> status_;
};

// A lobby that goes straight into the timed-match room once logged in.
class MatchLobby : public engine::Layer {
 public:
  MatchLobby() {
    INetManage* net = INetManage::shareNetMgr();
    // The handler captures nothing and goes through the singletons, since it replaces the very
    // scene its lobby lives in. A negative result leaves the lobby up, so Table() stays null and
    // the test fails when kLoginFrames run out.
    services::Listen<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>(&weak_, [](plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
      if (static_cast<int>(reply.result.value()) < 0) {
        return;
      }
      // Paused before the swap, so that messages following the reply wait for MatchTable::OnEnter
      // to resume them.
      INetManage::shareNetMgr()->Pause();
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<MatchTable>(new MatchTable()));
      engine::Director::instance().ReplaceScene(scene);
    });
    net->AddListener(
        services::kEventLoginSucceeded,
        [](int, int, long long, long long) {
          plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
          enter.gameId = plovex::kPidChangshaMahjong;
          enter.grade = 4;
          INetManage::shareNetMgr()->SendToLobby(enter);
        },
        &weak_, 0);
    ScheduleUpdate();
    // Started last, after both listeners are registered, so neither the login event nor the reply
    // can come before its handler exists.
    net->Start();
  }
  // Both listeners were registered against weak_, so unlinking it ends them together with the
  // lobby.
  ~MatchLobby() override { weak_.Unlink(); }
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }

 private:
  Tavik::EventDispatcher::WeakHost weak_;
};

// Runs each flow at one window size. SetUp comes before the test body, so the lobby maker is
// already in place when the body builds its ClientFlow; TearDown clears it because the setter is
// static and would carry over into later tests.
class TimedMatchFlow : public ::testing::TestWithParam<engine::Size> {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<MatchLobby>(new MatchLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  // Gives null while there is no scene, while it is empty, and while the lobby is still up, as the
  // cast then fails; that makes it fit for polling. It relies on the table being the first child
  // of its scene.
  static MatchTable* Table() {
    engine::Scene* scene = engine::Director::instance().RunningScene();
    return scene == nullptr || scene->Children().empty() ? nullptr
                                                         : dynamic_cast<MatchTable*>(scene->Children()[0].get());
  }
};

TEST_P(TimedMatchFlow, TheBoxRunsTheRankListComesFromTheServerAndTheRulesOpenAndClose) {
  const engine::Size window = GetParam();
  const std::string size = std::to_string(static_cast<int>(window.width));
  support::ClientFlow flow(window);
  // Table() is tested first in the condition, so status() is not reached through null while the
  // lobby is showing.
  ASSERT_TRUE(flow.WaitFor([] { return Table() != nullptr && Table()->status()->mode() != 0; }, kLoginFrames));
  CMatchStatusPanel* status = Table()->status();
  EXPECT_EQ(status->mode(), CMatchStatusPanel::kModeRunning);
  EXPECT_EQ(status->label()->String(), "比赛：30:00\n名次：11/11");
  // One frame more than a second's worth of 30, so the clock has passed exactly one tick: 30:00
  // becomes 29:59.
  flow.Frames(31);
  EXPECT_EQ(status->label()->String(), "比赛：29:59\n名次：11/11");

  ASSERT_TRUE(flow.TapPicture(MatchResData::kDefaultBackground));
  // An open list is not enough: it starts with a notice, and the notice empties when a reply with
  // rows is handled. An empty notice therefore shows that the server has answered.
  ASSERT_TRUE(flow.WaitFor(
      [&] { return status->rankList() != nullptr && status->rankList()->noticeLabel()->String().empty(); }, 60))
      << "the server's rows replace the notice";
  EXPECT_EQ(status->rankList()->row(0)->rankLabel()->String(), "1");
  EXPECT_EQ(status->rankList()->row(0)->nameLabel()->String(), "棋王");
  EXPECT_FALSE(flow.Screenshot("timed_match_flow_ranks_" + size).empty());

  ASSERT_TRUE(flow.TapPicture(MatchResData::kDefaultRuleButton));
  // The cast yields null for other node types, so this counts the visible rule popups: 1 after the
  // button, 0 after the closing tap.
  const auto rulesOpen = [&] {
    return flow.CountVisible([](const engine::Node& node) { return dynamic_cast<const CMatchRulePanel*>(&node); });
  };
  ASSERT_EQ(rulesOpen(), 1);
  EXPECT_FALSE(flow.Screenshot("timed_match_flow_rules_" + size).empty());
  ASSERT_TRUE(flow.TapPicture("game/common/TableMatch/RuleBtn.png"));
  flow.Frames(2);
  EXPECT_EQ(rulesOpen(), 0);

  ASSERT_TRUE(flow.TapPicture(MatchResData::kDefaultBackground));
  EXPECT_EQ(status->rankList(), nullptr) << "a second touch closes the list";
  support::ExpectNoMissingResource(flow);
}

TEST_P(TimedMatchFlow, TheOpenRankListAsksAgainTwentySecondsOnAndEveryTwentySeconds) {
  support::ClientFlow flow(GetParam());
  ASSERT_TRUE(flow.WaitFor([] { return Table() != nullptr && Table()->status()->mode() != 0; }, kLoginFrames));
  int asked = 0;
  const unsigned opcode = plovex::MSG_MATCH_RANK_REQUEST::kOpcode;
  auto answer = flow.server().router().Find(opcode);
  ASSERT_TRUE(answer);
  flow.server().router().OnRaw(opcode, [&asked, answer](standin::Request& request, const char* body, int length) {
    ++asked;
    return answer(request, body, length);
  });
  ASSERT_TRUE(flow.TapPicture(MatchResData::kDefaultBackground));
  ASSERT_NE(Table()->status()->rankList(), nullptr);
  ASSERT_TRUE(flow.WaitForServer([&asked] { return asked == 1; })) << "opening the list asks once";
  // The list's own timer: 20 s after it was made, then every 20 s.
  constexpr int kTwentySeconds = 20 * 30;
  // Checks both sides of each tick. Counted from the opening, 585 frames fall short of 600 and 605
  // pass it; 1185 fall short of 1200 and 1205 pass it. The margins leave room for frames spent in
  // the waits.
  flow.Frames(kTwentySeconds - 15);
  EXPECT_EQ(asked, 1);
  flow.Frames(20);
  EXPECT_TRUE(flow.WaitForServer([&asked] { return asked == 2; }));
  flow.Frames(kTwentySeconds - 20);
  EXPECT_EQ(asked, 2);
  flow.Frames(20);
  EXPECT_TRUE(flow.WaitForServer([&asked] { return asked == 3; }));
}

// The width alone names each case, 1024 or 1365, since the heights are equal; names must be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, TimedMatchFlow,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
}  // namespace match
