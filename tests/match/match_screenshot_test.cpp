// Every knockout-match panel in each of its states, drawn at both screen shapes for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/scene/layer.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "match/kmatch_award.h"
#include "match/kmatch_info.h"
#include "match/kmatch_rule_panel.h"
#include "match/kmatch_start.h"
#include "match/kmatch_status_panel.h"
#include "match/kmatch_tips.h"
#include "match_fixture.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "support/build_paths.h"
#include "util/clock.h"
#include "util/singleton_object.h"

namespace match {
namespace {

constexpr int kMatchId = 9050012;

using testing::Coin;

// Sample details for the dialog shots, with a fee of 200 gold and prizes for ranks 1, 2 to 3 and 4
// to 10.
plovex::QVM_KMATCH_ROUND_INFO RoundInfo() {
  plovex::QVM_KMATCH_ROUND_INFO info;
  info.matchId = kMatchId;
  info.name = "斗地主整点赛";
  info.rules = "1. 每局结束按积分排名，积分最低者淘汰。\n2. 决赛采用瑞士移位，共两局。\n3. 比赛开始后不能退赛。";
  info.gameId = 5001;
  info.startRule = plovex::kKMatchStartAtTime;
  // Three hours after the current time, in seconds, so the match still lies ahead whenever the
  // shots are taken.
  info.startTime = static_cast<unsigned>(Tavik::time_milliseconds() / 1000 + 3 * 3600);
  info.fee->coins.push_back(Coin("金币", "", 200));
  info.signedUp = 37;
  struct Prize {
    int first;
    int last;
    plovex::QVM_MATCH_COIN coin;
  };
  for (const Prize& prize : {Prize{1, 1, Coin("栩栩券", "", 1050)}, Prize{2, 3, Coin("金币", "", 5000)},
                             Prize{4, 10, Coin("金币", "", 1000)}}) {
    auto& award = info.awards->awards.emplace_back();
    award.firstRank = prize.first;
    award.lastRank = prize.last;
    award.coins->coins.push_back(prize.coin);
  }
  // The first rank gets a second coin, so the prize page also shows an award with more than one
  // item.
  info.awards->awards[0].coins->coins.push_back(Coin("金币", "", 20000));
  return info;
}

// Takes the prizes from RoundInfo through the real conversion, so the dialog and the match panels
// show the same table.
KMATCH_RULE Rule() {
  KMATCH_RULE rule;
  rule.name = "斗地主整点赛";
  rule.awards = ToMatchAwards(*RoundInfo().awards);
  return rule;
}

// The stage counts from 1 and must be 1 to 4, because it indexes the list of stages. State(3, 9)
// gives rank 9 of 24 players in the preliminary phase; stage 4 gives 12 players and the final
// phase.
KMATCH_STATE State(int stage, int rank) {
  KMATCH_STATE state;
  state.phase = stage == 4 ? kKMatchPhaseFinal : kKMatchPhasePreliminary;
  state.system = 2;
  state.stages = {96, 48, 24, 12};
  state.stage = stage;
  state.gamesPerStage = 2;
  state.game = 1;
  state.players = state.stages[static_cast<std::size_t>(stage - 1)];
  state.rank = rank;
  return state;
}

// A picture's file name and the function that builds it. compose adds the panel to a fresh scene
// and, for an animated one, steps the host to the moment worth showing.
struct Shot {
  const char* name;
  std::function<void(engine::testing::TestHost&, engine::Scene&)> compose;
};

void Dialog(engine::Scene& scene, int page) {
  auto dialog = CKMatchInfo::create(RoundInfo());
  dialog->SetPage(page);
  scene.AddChild(dialog);
}

const Shot kShots[] = {
    {"signup_info", [](auto&, auto& scene) { Dialog(scene, CKMatchInfo::kPageInfo); }},
    {"signup_prizes", [](auto&, auto& scene) { Dialog(scene, CKMatchInfo::kPageAward); }},
    {"signup_rules", [](auto&, auto& scene) { Dialog(scene, CKMatchInfo::kPageRule); }},
    {"signup_waiting",
     [](auto&, auto& scene) {
       auto dialog = CKMatchInfo::create(RoundInfo());
       scene.AddChild(dialog);
       // Nothing answers the sign-up here, so the dialog stays in its waiting state for the
       // picture.
       dialog->SendSignUp();
     }},
    {"signup_signed",
     [](auto& host, auto& scene) {
       auto dialog = CKMatchInfo::create(RoundInfo());
       scene.AddChild(dialog);
       plovex::MSG_KMATCH_SIGNUP_REPLY reply;
       reply.matchId = kMatchId;
       reply.startTime = dialog->roundInfo().startTime;
       reply.signedUp = 38;
       // Hands the reply straight to the dialog, as there is no server. It keeps the start time
       // and raises the count of players from 37 to 38.
       dialog->OnKMatchSignupReply(reply);
       host.StepSeconds(0.3f);
     }},
    {"signup_low_gold",
     [](auto&, auto& scene) {
       // Less than the fee of 200, so signing up opens the recharge question. The loop below
       // restores the gold before the next shot.
       IUser::shareLocalUser()->setGold(50);
       auto dialog = CKMatchInfo::create(RoundInfo());
       scene.AddChild(dialog);
       dialog->SendSignUp();
     }},
    {"rules_panel", [](auto&, auto& scene) { scene.AddChild(CKMatchRulePanel::create(Rule(), State(2, 17))); }},
    {"status_and_start",
     [](auto& host, auto& scene) {
       auto status = CKMatchStatusPanel::create(nullptr);
       status->SetPosition(120, 700);
       scene.AddChild(status);
       plovex::MSG_KMATCH_NOTIFY_RULES rules;
       rules.name = "斗地主整点赛";
       // The notices are passed to the panel directly: the first gives the match name, the second
       // rank 17 of 96.
       status->OnKMatchNotifyRules(&rules);
       plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN begin;
       begin.rank = 17;
       begin.rankedPlayers = 96;
       status->OnKMatchNotifyStateBegin(&begin);
       scene.AddChild(CKMatchStart::create());
       host.StepSeconds(0.5f);
     }},
    {"final_start",
     [](auto& host, auto& scene) {
       scene.AddChild(CKMatchFinalStart::create(State(4, 6)));
       host.StepSeconds(1.0f);
     }},
    {"tip_won",
     [](auto& host, auto& scene) {
       // Rank 9 of 24 after rank 20 in the stage before.
       scene.AddChild(CKMatchTipWin::create(State(3, 9), 20));
       host.StepSeconds(0.7f);
     }},
    {"tip_next",
     [](auto& host, auto& scene) {
       scene.AddChild(CKMatchTipNext::create(State(3, 9)));
       host.StepSeconds(0.5f);
     }},
    {"tip_eliminated",
     [](auto& host, auto& scene) {
       // The same argument order as in a running match: the state, the final rank 31, then the
       // rank 30 held before.
       scene.AddChild(CKMatchTipLose::create(State(2, 30), 31, 30));
       host.StepSeconds(0.7f);
     }},
    {"invitations",
     [](auto&, auto& scene) {
       auto stack = CKMatchTipMatch::create();
       scene.AddChild(stack);
       // Two invitations in one stack show how its items are laid out together.
       stack->TipItem("斗地主满人赛", 9050011, 5001);
       stack->TipItem("跑得快整点赛", 9050062, 5006);
     }},
    {"award_packet",
     [](auto& host, auto& scene) {
       scene.AddChild(CKMatchAward::create(Rule(), {{.name = "金币", .unit = "", .amount = 20000}}, 1));
       // Stops with the packet up and still closed; the next shot opens it.
       host.StepSeconds(1.0f);
     }},
    {"award_prizes",
     [](auto& host, auto& scene) {
       auto award = CKMatchAward::create(
           Rule(), {{.name = "栩栩券", .unit = "", .amount = 1050}, {.name = "金币", .unit = "", .amount = 20000}}, 1);
       scene.AddChild(award);
       host.StepSeconds(1.0f);
       // Opens the packet without a tap, after the same 1.0 s as above, then waits 3.5 s for the
       // prizes.
       award->OnHongBaoClick();
       host.StepSeconds(3.5f);
     }},
};

TEST(MatchScreenshots, EveryPanelOnBothScreenShapes) {
  std::filesystem::create_directories(support::ScreenshotDir("match"));
  for (const engine::Size window : {engine::Size{1024, 768}, engine::Size{1365, 768}}) {
    engine::testing::TestHost host(window, true);
    // Without a renderer the whole test is skipped before any panel is built.
    if (!host.CanDraw()) {
      GTEST_SKIP() << "no renderer";
    }
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    for (const Shot& shot : kShots) {
      // The room list and the local user are singletons that carry over from shot to shot. Without
      // these resets, the sign-up of signup_signed and the 50 gold of signup_low_gold would show
      // in the pictures after them.
      Tavik::SingletonObjectT<RoomList>::instance().MatchSignoff(5001, kMatchId);
      IUser::shareLocalUser()->setGold(100000);
      IUser::shareLocalUser()->setName("茶客5f3a");  // the award panel's line opens with the player's name
      engine::Scene* scene = host.RunScene();
      scene->AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
      // Lets the back-key registry's short reuse of its top node lapse before the panel is added,
      // as the match fixture does.
      host.Step(4);
      shot.compose(host, *scene);
      host.Step(2);
      // Gives names such as signup_info_1024x768.png, so the two screen shapes do not overwrite
      // each other.
      const std::string path = support::ScreenshotDir("match") + "/" + shot.name + "_" +
                               std::to_string(static_cast<int>(window.width)) + "x768.png";
      EXPECT_TRUE(host.Screenshot(path)) << path;
    }
    // Covers all the shots of one screen shape. The message is built only when the check fails, so
    // front() is not called on an empty list.
    EXPECT_TRUE(host.MissingResources().empty()) << host.MissingResources().front();
  }
}

}  // namespace
}  // namespace match
