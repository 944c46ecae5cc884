// The knockout-match panels inside the running client against the stand-in: signing up and off by touch, the
// failure paths of a sign-up, and a four-stage match from the start to the award.
#include <gtest/gtest.h>

#include <string>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "match/kmatch_award.h"
#include "match/kmatch_info.h"
#include "match/kmatch_start.h"
#include "match/kmatch_status_panel.h"
#include "match/kmatch_tips.h"
#include "match/match_data.h"
#include "protocol/knockout_match.h"
#include "services/event_ids.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "standin/knockout_match_service.h"
#include "support/client_flow.h"
#include "util/clock.h"
#include "util/singleton_object.h"

namespace match {
namespace {

// Dou Di Zhu's whole-hour match, which has a gold fee.
constexpr int kMatchId = 9050012;
constexpr int kGameId = 5001;
// Upper limit in frames for login, the details request and its reply together; a wait ends earlier
// once the sign-in button is found.
constexpr int kLoginFrames = 500;
constexpr const char* kSignIn = "lobby/gameRoom/matchSignIn.png";
constexpr const char* kSignOff = "lobby/gameRoom/matchSignOff.png";
constexpr const char* kSpinner = "common/waitingAni.png";

// A lobby page and a match table in one layer: it asks for the match's details once logged in and opens the
// sign-up dialog on them, and it shows the match notices as a knockout table does.
class TestLayer : public engine::Layer {
 public:
  // Registers the listeners first and starts the network last, so no login event or notice can
  // arrive before something listens for it.
  TestLayer() {
    AddChild(engine::ColorLayer::Create({29, 90, 69, 255}));
    INetManage* net = INetManage::shareNetMgr();
    // The details can be asked for only after login, so the request hangs on the login event and
    // its reply opens the dialog.
    net->AddListener(
        services::kEventLoginSucceeded,
        [](int, int, long long, long long) {
          plovex::MSG_KMATCH_ROUND_INFO_REQUEST request;
          request.matchId = kMatchId;
          INetManage::shareNetMgr()->Send(kMatchId, 0, 0, request);
        },
        &weakHost_, 0);
    // Each reply adds another dialog without looking for an open one. The states test below relies
    // on this to get two dialogs of one match. When create gives nothing, nothing is added.
    services::Listen<plovex::MSG_KMATCH_ROUND_INFO_REPLY>(&weakHost_,
                                                          [this](plovex::MSG_KMATCH_ROUND_INFO_REPLY& reply) {
                                                            if (auto dialog = CKMatchInfo::create(*reply.info)) {
                                                              AddChild(dialog, 10);
                                                            }
                                                          });
    services::Listen<plovex::MSG_KMATCH_NOTIFY_RULES>(
        &weakHost_, [this](plovex::MSG_KMATCH_NOTIFY_RULES& notice) { rule_ = ToKMatchRule(notice); });
    services::Listen<plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN>(
        &weakHost_, [this](plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& notice) { OnStageBegin(notice); });
    services::Listen<plovex::MSG_KMATCH_NOTIFY_SCORE>(
        &weakHost_, [this](plovex::MSG_KMATCH_NOTIFY_SCORE& notice) { ApplyScore(state_, notice); });
    // Rank 1 opens the award, built from rule_, so the rules notice has to come before this one.
    // Any other rank opens the tip for losing, which gets the final rank from the notice and
    // rank_, the rank held since the last stage began.
    services::Listen<plovex::MSG_KMATCH_NOTIFY_BE_OUT>(&weakHost_, [this](plovex::MSG_KMATCH_NOTIFY_BE_OUT& notice) {
      if (notice.rank == 1) {
        AddChild(CKMatchAward::create(rule_, ToMatchCoins(*notice.prizes), notice.rank), 1000);
      } else {
        AddChild(CKMatchTipLose::create(state_, notice.rank, rank_), 1000);
      }
    });
    status_ = CKMatchStatusPanel::create(nullptr);
    status_->SetPosition(120, 700);
    AddChild(status_, 5);
    ScheduleUpdate();
    net->Start();
  }
  // The listeners capture this and write rule_ and state_. weakHost_ is declared first and so
  // destroyed last, after those members, which is why it is unlinked here while all of them still
  // exist.
  ~TestLayer() override { weakHost_.Unlink(); }
  // Incoming messages are dealt out once a frame, so the listeners above run as part of the
  // layer's update.
  void Update(float) override { INetManage::shareNetMgr()->DealNetMsg(); }

  const KMATCH_STATE& state() const { return state_; }

 private:
  void OnStageBegin(plovex::MSG_KMATCH_NOTIFY_STAGE_BEGIN& notice) {
    // ApplyStageBegin overwrites state_.rank, so the old rank is kept first for the win tip. With
    // rank 40 at the start and 20 in the notice for stage 2, the tip gets a state with rank 20 and
    // the previous rank 40.
    const int previousRank = rank_;
    ApplyStageBegin(state_, notice);
    rank_ = state_.rank;
    // In other systems the state and rank are still updated, but no overlay opens.
    if (state_.system != plovex::kKMatchSystemSwiss) {
      return;
    }
    // Stages count from 1. No stage has been won before the first one, so it gets the start
    // animation and no win tip.
    if (state_.stage == 1) {
      AddChild(CKMatchStart::create(), 1000);
      return;
    }
    auto won = CKMatchTipWin::create(state_, previousRank);
    // What follows the win tip is chosen when the tip reports back, from state_ as it is then.
    // With four stages, stages 2 and 3 lead to the next-stage tip, and stage 4, equal to
    // stages.size(), to the start of the final.
    won->setCallback([this](engine::Node* tip) {
      tip->RemoveFromParent();
      if (state_.stage == static_cast<int>(state_.stages.size())) {
        AddChild(CKMatchFinalStart::create(state_), 1000);
      } else {
        auto next = CKMatchTipNext::create(state_);
        next->setCallback([](engine::Node* self) { self->RemoveFromParent(); });
        AddChild(next, 1000);
      }
    });
    AddChild(won, 1000);
  }

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::Ref<CKMatchStatusPanel> status_;
  KMATCH_RULE rule_;
  KMATCH_STATE state_;
  // Rank from the latest stage-begin notice, 0 before the first. Score notices leave it alone.
  int rank_ = 0;
};

// Points to the layer of the scene made last and does not own it: the scene does. Use it only
// while the client is running; TearDown clears it.
TestLayer* g_layer = nullptr;

// One screen shape a test: a process holds one client.
class KnockoutFlow : public ::testing::TestWithParam<engine::Size> {
 protected:
  // Runs before a test builds its ClientFlow, so the client finds the scene maker when it opens
  // the lobby. The request time is static, shared by the dialogs, and is reset so that an earlier
  // test in the same process cannot hold back a request in this one.
  void SetUp() override {
    CKMatchInfo::ResetStatesRequestTime();
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      engine::Ref<TestLayer> layer(new TestLayer());
      g_layer = layer.get();
      scene->AddChild(layer);
      return scene;
    });
  }
  void TearDown() override {
    AppDelegate::SetLobbySceneMaker(nullptr);
    g_layer = nullptr;
  }

  static RoomList& Rooms() { return Tavik::SingletonObjectT<RoomList>::instance(); }

  // Takes the first entry of the server's user map, so it needs a logged-in player; with an empty
  // map there is nothing to dereference. OpenDialog makes sure of that.
  static const standin::User& Player(support::ClientFlow& flow) { return flow.server().users().begin()->second; }

  static bool ServerSigned(support::ClientFlow& flow) { return Player(flow).signedMatches.contains(kMatchId); }

  static int Spinners(support::ClientFlow& flow) {
    return flow.CountVisible([](const engine::Node& node) { return node.PictureName() == kSpinner; });
  }

  static bool Shows(support::ClientFlow& flow, std::string_view text) {
    return flow.host().FindByText(text) != nullptr;
  }

  static void OpenDialog(support::ClientFlow& flow) {
    // The sign-in button shows that login, request and reply have all gone through. A failed
    // ASSERT returns only from this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop
    // the test too.
    ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture(kSignIn) != nullptr; }, kLoginFrames));
    ASSERT_TRUE(Shows(flow, "200个金币  "));
  }

  // Button, catalogue and server agree that the player is signed up, or that he is not, and nothing spins.
  static void ExpectSigned(support::ClientFlow& flow, bool signedUp) {
    EXPECT_EQ(flow.host().FindByPicture(signedUp ? kSignOff : kSignIn) != nullptr, true);
    // Both buttons are checked, since finding the right one does not prove that the other is gone.
    // With signedUp true, sign-off must be there and sign-in must not.
    EXPECT_EQ(flow.host().FindByPicture(signedUp ? kSignIn : kSignOff), nullptr);
    EXPECT_EQ(Rooms().IsMatchIdSigned(kMatchId), signedUp);
    EXPECT_EQ(ServerSigned(flow), signedUp);
    EXPECT_EQ(Spinners(flow), 0);
  }

  // The width tells the two screen shapes apart, as in match/flow_dialog_1024x768; the height is
  // 768 in both.
  static void Shot(support::ClientFlow& flow, const std::string& name) {
    const std::string size = std::to_string(static_cast<int>(engine::Director::instance().WinSize().width));
    EXPECT_FALSE(flow.Screenshot("match/flow_" + name + "_" + size + "x768").empty());
  }
};

TEST_P(KnockoutFlow, SignUpAndOffByTouchAndEveryWayASignUpFails) {
  const engine::Size window = GetParam();
  support::ClientFlow flow(window);
  ASSERT_NO_FATAL_FAILURE(OpenDialog(flow));
  // The room list is a singleton, so a sign-up left by an earlier test is cleared before the first
  // check.
  Rooms().MatchSignoff(kGameId, kMatchId);
  ExpectSigned(flow, false);
  Shot(flow, "dialog");

  // Sign up, then off.
  ASSERT_TRUE(flow.TapPicture(kSignIn));
  ASSERT_TRUE(flow.WaitFor([&] { return Shows(flow, "报名成功"); }, 60));
  flow.Frames(2);
  ExpectSigned(flow, true);
  Shot(flow, "signed");
  ASSERT_TRUE(flow.TapPicture(kSignOff));
  ASSERT_TRUE(flow.WaitFor([&] { return Shows(flow, "退赛成功"); }, 60));
  flow.Frames(2);
  ExpectSigned(flow, false);

  // Too little gold: the recharge question, and nothing goes out.
  IUser::shareLocalUser()->setGold(150);
  // 150 gold is below the fee of 200, so the client itself stops the sign-up. The question must be
  // there right after the tap, with no wait for a server.
  ASSERT_TRUE(flow.TapPicture(kSignIn));
  ASSERT_TRUE(Shows(flow, "您的随身金币不足以报名此比赛，\n是否进行快速充值？"));
  EXPECT_EQ(Spinners(flow), 0);
  Shot(flow, "low_gold");
  ASSERT_TRUE(flow.TapPicture("common/tip/cancel.png"));
  flow.Frames(30);
  ExpectSigned(flow, false);
  // Well above the fee again, so that the failures below come from the server's replies and not
  // from the gold check.
  IUser::shareLocalUser()->setGold(100000);

  // Refused.
  flow.server().knockout().SetSignReplies(standin::SignReplies::kRefuse, plovex::kKMatchAlreadyStarted);
  ASSERT_TRUE(flow.TapPicture(kSignIn));
  ASSERT_TRUE(flow.WaitFor([&] { return Shows(flow, "报名失败, 比赛已经开始。"); }, 60));
  ExpectSigned(flow, false);
  Shot(flow, "refused");
  ASSERT_TRUE(flow.TapPicture("common/tip/ok.png"));

  // No answer for 3 s.
  flow.server().knockout().SetSignReplies(standin::SignReplies::kSilent);
  // The silent mode stays set to the end of the test, so the later sign-up that is broken off by
  // the back key gets no answer either.
  ASSERT_TRUE(flow.TapPicture(kSignIn));
  EXPECT_EQ(Spinners(flow), 1);
  Shot(flow, "waiting");
  // The limit of 100 frames has to be longer than the 3 s timeout at the flow's frame length.
  ASSERT_TRUE(flow.WaitFor([&] { return Shows(flow, "请求超时了，请重试..."); }, 100));
  ExpectSigned(flow, false);
  ASSERT_TRUE(flow.TapPicture("common/tip/ok.png"));

  // The back key while waiting closes the dialog and its spinner; the lobby below takes touches again.
  ASSERT_TRUE(flow.TapPicture(kSignIn));
  ASSERT_EQ(Spinners(flow), 1);
  flow.Back();
  flow.Frames(2);
  EXPECT_EQ(Spinners(flow), 0);
  EXPECT_EQ(flow.host().FindByPicture(kSignIn), nullptr);
  // Waits as many frames as the timeout was given above. If the timer outlived the closed dialog,
  // its message would turn up in this span.
  flow.Frames(100);
  EXPECT_FALSE(Shows(flow, "请求超时了，请重试..."));
  EXPECT_FALSE(Rooms().IsMatchIdSigned(kMatchId));
  support::ExpectNoMissingResource(flow);
}

TEST_P(KnockoutFlow, AFourStageMatchFromTheStartToTheAward) {
  const engine::Size window = GetParam();
  support::ClientFlow flow(window);
  ASSERT_NO_FATAL_FAILURE(OpenDialog(flow));
  // Closes the sign-up dialog, so that the match overlays are the only thing on top of the layer.
  flow.Back();
  flow.Frames(2);
  const unsigned user = flow.server().users().begin()->first;
  const std::vector<int> stages{96, 48, 24, 12};
  // Plays a notice to the player as if the match had sent it, then runs three frames so that it
  // can arrive and be handled. A failed ASSERT in here leaves only the lambda.
  const auto send = [&](const trivem::MessageWithOpcode& notice) {
    ASSERT_TRUE(flow.server().ScriptToUser(user, standin::KnockoutMatchService::kNoticePath, notice));
    flow.Frames(3);
  };
  const standin::KnockoutMatch* match = flow.server().knockout().Find(kMatchId);
  ASSERT_NE(match, nullptr);
  // The rules go first: they give the status panel its match name and the award its rule.
  send(standin::KnockoutMatchService::RulesNotice(*match));
  send(standin::KnockoutMatchService::StageBeginNotice(stages, 1, 40));
  EXPECT_TRUE(flow.host().FindByPicture("game/common/TableKMatch/matchBeginLeft.png") != nullptr);
  // The name comes from the rules notice and the numbers from the stage-begin notice: rank 40 of
  // stages[0], which is 96.
  EXPECT_TRUE(Shows(flow, "整点赛\n名次：40/96"));
  Shot(flow, "start");
  // The start animation has to remove itself within these frames, without a touch.
  flow.Frames(45);
  EXPECT_EQ(flow.host().FindByPicture("game/common/TableKMatch/matchBeginLeft.png"), nullptr);

  // Indexed by stage - 1: the first entry repeats the rank at the start, and the loop enters
  // stages 2, 3 and 4 with ranks 20, 9 and 4.
  const int ranks[] = {40, 20, 9, 4};
  for (int stage = 2; stage <= 4; ++stage) {
    send(standin::KnockoutMatchService::ScoreChangeNotice(user, 30, 120 * stage));
    // The last argument is the game number, which the check after the loop reads back.
    send(standin::KnockoutMatchService::ScoreNotice(user, 120 * stage, ranks[stage - 1], 2));
    send(standin::KnockoutMatchService::StageBeginNotice(stages, stage, ranks[stage - 1]));
    // The three notices come over the link: on a loaded machine the last may take a few more frames.
    ASSERT_TRUE(flow.WaitFor(
        [&] { return flow.host().FindByPicture("game/common/TableKMatch/matchStageWin.png") != nullptr; }, 30))
        << stage;
    if (stage == 3) {
      Shot(flow, "won");
    }
    const char* following =
        stage < 4 ? "game/common/TableKMatch/matchStageTipLeft.png" : "game/common/TableKMatch/matchEndBegin.png";
    ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture(following) != nullptr; }, 75)) << stage;
    // The tip's callback removes it before adding what follows, so the two are never up together.
    EXPECT_EQ(flow.host().FindByPicture("game/common/TableKMatch/matchStageWin.png"), nullptr);
    flow.Frames(10);
    Shot(flow, stage < 4 ? "next_" + std::to_string(stage) : "final");
    // The overlay has to be gone before the next round, which for stage 3 looks for the same
    // picture and would otherwise find the old one.
    ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture(following) == nullptr; }, 90)) << stage;
  }
  // The last notice was a stage begin, which does not touch the game, so the 2 from the score
  // notice is still there.
  EXPECT_EQ(g_layer->state().game, 2);
  EXPECT_TRUE(Shows(flow, "整点赛\n名次：4/12"));

  plovex::QVM_MATCH_COIN prize;
  prize.name = "金币";
  prize.amount = 5000;
  // Rank 1 takes the award branch of the listener.
  send(standin::KnockoutMatchService::BeOutNotice(1, {prize}));
  ASSERT_TRUE(flow.host().FindByPicture("game/common/TableKMatch/awardBG.png") != nullptr);
  // The packet gets 30 frames to come up; then a tap in the middle of the window opens it, and the
  // return button must appear within 120 more.
  flow.Frames(30);
  flow.host().Tap({window.width / 2, window.height / 2});
  ASSERT_TRUE(
      flow.WaitFor([&] { return flow.host().FindByPicture("game/common/TableKMatch/matchBtnReturn.png"); }, 120));
  EXPECT_TRUE(Shows(flow, "5000  金币"));
  Shot(flow, "award");
  ASSERT_TRUE(flow.TapPicture("game/common/TableKMatch/matchBtnReturn.png"));
  EXPECT_EQ(flow.host().FindByPicture("game/common/TableKMatch/awardBG.png"), nullptr);
  support::ExpectNoMissingResource(flow);
}

// The open dialogs of whole-hour matches together ask for fresh states at most once every 10 s.
TEST_P(KnockoutFlow, StatesAreAskedForOnceEveryTenSecondsWhateverTheDialogs) {
  // The client's wall clock moves with the flow's frames, and goes back to the system's after the client.
  struct WallClock {
    // Declared before the flow, so it is destroyed after it, also when an ASSERT ends the test
    // early. The time source holds references to locals of this test and must not stay installed
    // beyond it.
    ~WallClock() { Tavik::set_time_source(nullptr); }
  } restore;
  const long long start = Tavik::time_milliseconds();
  int frames = 0;
  support::ClientFlow flow(GetParam());
  // The frame length is cut to whole milliseconds before it is multiplied, so this clock lags the
  // flow's own time by less than 1 ms a frame.
  Tavik::set_time_source(
      [&] { return start + frames * static_cast<long long>(support::ClientFlow::kFrameSeconds * 1000); });
  // Counts the frame before running it, so the client sees the new time during that frame. From
  // here on, frames have to go through step, or the clock stands still.
  const auto step = [&](int count) {
    for (int i = 0; i < count; ++i) {
      ++frames;
      flow.Frames(1);
    }
  };
  // Replaces OpenDialog, whose wait would run frames without moving the clock.
  for (int i = 0; i < kLoginFrames && flow.host().FindByPicture(kSignIn) == nullptr; ++i) {
    step(1);
  }
  ASSERT_NE(flow.host().FindByPicture(kSignIn), nullptr);
  // A second dialog of the same match.
  plovex::MSG_KMATCH_ROUND_INFO_REQUEST again;
  again.matchId = kMatchId;
  INetManage::shareNetMgr()->Send(kMatchId, 0, 0, again);
  step(10);
  const int before = flow.server().knockout().StatesRequests();
  // Over 25 s, requests fall about 10 s and 20 s after the one made at opening, and the next, at
  // 30 s, lies outside. Two dialogs asking each for itself would give 4.
  step(static_cast<int>(25 / support::ClientFlow::kFrameSeconds));
  EXPECT_EQ(flow.server().knockout().StatesRequests() - before, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, KnockoutFlow, ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                           // googletest allows only letters, digits and underscores in a test
                           // name, so the size is written as 1024x768 or 1365x768.
                           return std::to_string(static_cast<int>(info.param.width)) + "x768";
                         });

}  // namespace
}  // namespace match
