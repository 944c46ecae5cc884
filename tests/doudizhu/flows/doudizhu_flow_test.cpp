// Dou Di Zhu played through the whole client against the stand-in by touches: calling, taps, slides, drags and
// hints from each chair, the screen compared with the server's hand, the end panel, continuing, the link lost while
// calling and while playing, and auto-play on and off within a turn and at a hand's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "doudizhu/flows/doudizhu_flow_steps.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/system/user_default.h"
#include "games/doudizhu/view/lord_game.h"
#include "games/doudizhu/view/lord_player0.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "match/arena_end_panel.h"
#include "match/kmatch_award.h"
#include "match/kmatch_start.h"
#include "match/kmatch_status_panel.h"
#include "match/kmatch_tips.h"
#include "match/match_award.h"
#include "match/match_rule_panel.h"
#include "match/match_status_panel.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "protocol/scene.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/doudizhu_game.h"
#include "standin/knockout_match_service.h"
#include "standin/knockout_tables.h"
#include "standin/private_room_service.h"
#include "standin/standin_server.h"
#include "standin/timed_match_service.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"
#include "support/shedding_auto_play.h"

namespace {

using DDZ::CLordGame;
using DDZ::CLordPlayer0;
using standin::DoudizhuGame;

using support::FindOnStage;
using support::FlowLobby;

using doudizhu_flow::ExpectGoldMatchesServer;
using doudizhu_flow::ExpectScreenMatchesServer;
using doudizhu_flow::Game;
using doudizhu_flow::Local;
using doudizhu_flow::PlayTurn;
using doudizhu_flow::ServerGame;
using doudizhu_flow::SitDown;

// Every node of the type on the running scene, visible or not.
template <class T>
std::vector<T*> OnStage() {
  std::vector<T*> found;
  // The lambda is held in a std::function so that it can call itself. A parent is added before its
  // children, so front() is the first match in tree order. The pointers are plain ones and hold
  // nothing alive, so a caller that runs frames which may remove the nodes has to search again.
  std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
    if (auto* typed = dynamic_cast<T*>(node)) {
      found.push_back(typed);
    }
    for (const auto& child : node->Children()) {
      walk(child.get());
    }
  };
  // With no running scene the list stays empty, which callers waiting for a panel read as not
  // shown yet.
  if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
    walk(scene);
  }
  return found;
}

// The Dou Di Zhu table as the auto-play flow plays it.
struct LordTable {
  static constexpr char kCover[] = "game/Lord/btn/auto.png";
  static constexpr char kContinue[] = "game/Lord/gameEnd/startBtn.png";

  // The namespace has to be spelled out in these forwarders: inside the struct the plain name
  // finds the member itself, which would then call itself without end.
  static DDZ::CLordGame* Game() { return doudizhu_flow::Game(); }
  static DDZ::CLordPlayer0& Local() { return doudizhu_flow::Local(); }
  static DoudizhuGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
    return doudizhu_flow::ServerGame(flow, chair);
  }
  static bool Playing(const DoudizhuGame& game) { return game.phase() == DoudizhuGame::Phase::kPlaying; }
  static void SitDown(support::ClientFlow& flow) { doudizhu_flow::SitDown(flow); }
  static void PlayTurn(support::ClientFlow& flow, int turn) { doudizhu_flow::PlayTurn(flow, turn); }
  static void ExpectScreenMatchesServer(support::ClientFlow& flow) { doudizhu_flow::ExpectScreenMatchesServer(flow); }
  // Calls whenever asked.
  static void AnswerOffers(support::ClientFlow& flow) {
    DDZ::CLordCallBtn* bar = Local().callBar();
    // A missing or hidden bar means no offer is open, and the call does nothing, so it can be made
    // on every pass of a loop.
    if (bar != nullptr && bar->IsVisible()) {
      // The frames run before the button's centre is read, so the tap goes to where the button is
      // after them.
      flow.Frames(2);
      flow.host().Tap(support::ClientFlow::Centre(*bar->button(DDZ::CLordCallBtn::kAccept)));
    }
  }
};

// Fixture for the hands played by touches. It swaps the client's lobby for a scene holding only a
// FlowLobby, and gives the tests PlayHand, which plays one hand to its end panel, and DropLink,
// which cuts the link and waits for the login to return.
class DoudizhuFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // gtest runs SetUp before the test body, so the maker is in place by the time the body builds
    // its ClientFlow.
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  // The maker is set through a static call and would otherwise carry over into later tests of the
  // same process.
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  // Plays one hand from the deal to the end panel. `drops` cuts the link once while calling and once while playing.
  void PlayHand(support::ClientFlow& flow, const std::string& shots, bool drops) {
    bool shotCalling = false;
    bool shotPlaying = false;
    // Without `drops` both flags start as already done, so neither cut is made. The screenshots
    // are held back the same way by an empty `shots`.
    bool droppedCalling = !drops;
    bool droppedPlaying = !drops;
    int turns = 0;
    if (!shots.empty()) {
      flow.Frames(5);
      EXPECT_FALSE(flow.Screenshot("ddz_deal_" + shots).empty());
    }
    // The limit counts passes, not frames, since most branches run several frames. Each pass takes
    // the first case that fits: end panel, auto-play, call offer, own turn, and else a single idle
    // frame.
    for (int frame = 0; frame < 20000; ++frame) {
      // The table and the local player are looked up anew on each pass, so no client pointer is
      // carried across a dropped link.
      CLordGame* table = Game();
      // A failed ASSERT returns from this helper only; the test is marked as failed, but its body
      // goes on after the call.
      ASSERT_NE(table, nullptr);
      if (table->endPanel() != nullptr && table->endPanel()->IsVisible()) {
        return;
      }
      CLordPlayer0& local = Local();
      if (local.autoButton() != nullptr && local.autoButton()->IsVisibleOnScreen()) {
        // Played for while away: take the hand back.
        flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
        // Frames for the request and its answer to pass before the button is looked at again;
        // otherwise the next pass could tap it a second time.
        flow.Frames(20);
        continue;
      }
      if (local.callBar() != nullptr && local.callBar()->IsVisible()) {
        flow.Frames(2);
        if (!shotCalling && !shots.empty()) {
          shotCalling = true;
          EXPECT_FALSE(flow.Screenshot("ddz_calling_" + shots).empty());
        }
        // The cut comes before the answer, while the offer is still open, so the bar has to be
        // rebuilt from what the server sends after the login. The next pass then answers it.
        if (!droppedCalling) {
          droppedCalling = true;
          DropLink(flow);
          // Only the bar's existence is awaited here; whether it is visible is tested again at the
          // head of the next pass.
          ASSERT_TRUE(flow.WaitFor([] { return Local().callBar() != nullptr; }, 300)) << "the offer comes back";
          continue;
        }
        flow.host().Tap(support::ClientFlow::Centre(*local.callBar()->button(DDZ::CLordCallBtn::kAccept)));
        flow.Frames(3);
        continue;
      }
      // ServerGame fills in the chair through the pointer. It is the server's seat number, while
      // table->seat() counts from the player's own view, where 0 is the local player.
      int chair = -1;
      DoudizhuGame* game = ServerGame(flow, &chair);
      // Both sides have to agree: the server is playing and waits for this chair, and the client
      // shows its play bar. With only one of them true a notice may still be on its way, and
      // comparing the screen with the server would fail for no reason.
      const bool myTurn = game != nullptr && game->phase() == DoudizhuGame::Phase::kPlaying && game->turn() == chair &&
                          local.isMyTurn() && local.pushBar() != nullptr && local.pushBar()->IsVisible();
      if (myTurn) {
        flow.Frames(2);
        ExpectScreenMatchesServer(flow);
        // The picture waits until at least one opponent has cards lying on the table, so that it
        // shows a game in progress and not a bare first turn.
        if (!shotPlaying && !shots.empty() &&
            table->seat(1)->pushCards().size() + table->seat(2)->pushCards().size() > 0) {
          shotPlaying = true;
          EXPECT_FALSE(flow.Screenshot("ddz_playing_" + shots).empty());
        }
        // The cut waits for the second turn of one's own, so a turn has already been taken and
        // there is more to restore than a fresh deal.
        if (!droppedPlaying && turns >= 1) {
          droppedPlaying = true;
          DropLink(flow);
          // The server's game outlives the connection, so its hand is the measure: the client is
          // restored once it holds as many cards, and the full comparison follows.
          ASSERT_TRUE(flow.WaitFor([&] { return Local().handCards().size() == game->hand(chair).size(); }, 300));
          flow.Frames(5);
          ExpectScreenMatchesServer(flow);
          EXPECT_NE(Game()->mission(), nullptr) << "the mission comes back";
          continue;
        }
        // The first turn is passed as 0. A turn interrupted by the cut is not counted, as that
        // branch leaves before this line.
        PlayTurn(flow, turns++);
        continue;
      }
      // Nothing to do yet, but time has to move: without this frame the loop would use up its
      // passes with the game standing still.
      flow.Frames(1);
    }
    FAIL() << "the hand did not end";
  }

  static void DropLink(support::ClientFlow& flow) {
    // The client under test is taken to be the first connection the server lists.
    flow.server().Cut(flow.server().ConnectionIds().front());
    // The loss has to be seen first. Right after the cut the client may still count as logged in,
    // and the wait below would then succeed at once on the old login.
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(10);
  }
};

TEST_F(DoudizhuFlow, HandsFromEachChairByTouchesWithTheLinkLostAndTheEndPanel) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow);
  std::set<int> chairs;
  // Seats may repeat from table to table, so up to six hands are allowed for the three chairs. The
  // set ignores repeats, and the loop stops as soon as it holds all three.
  for (int hand = 0; hand < 6 && chairs.size() < 3; ++hand) {
    int chair = -1;
    ASSERT_NE(ServerGame(flow, &chair), nullptr);
    chairs.insert(chair);
    // Only the first hand takes pictures and loses the link; the later ones are there for the
    // other chairs.
    PlayHand(flow, hand == 0 ? "1365" : "", hand == 0);
    flow.Frames(40);
    // Every seat's gold moved with the result: the opponents' as much as the player's own.
    ExpectGoldMatchesServer(flow);
    if (hand == 0) {
      EXPECT_FALSE(flow.Screenshot("ddz_end_1365").empty());
      // Continue starts clean: no card, sign, banner or panel of the last hand, and a new deal follows.
      ASSERT_TRUE(flow.TapPicture("game/Lord/gameEnd/startBtn.png"));
      EXPECT_EQ(Game()->endPanel(), nullptr);
      EXPECT_EQ(Game()->mission(), nullptr);
      for (int view = 0; view < 3; ++view) {
        EXPECT_TRUE(Game()->seat(view)->pushCards().empty());
        EXPECT_EQ(Game()->seat(view)->lordHat(), nullptr);
      }
      EXPECT_TRUE(Local().handCards().empty());
      // A deal gives 17 cards to each of three seats, 51 of the 54, and the last 3 are the bottom
      // cards. A hand of 17 therefore marks a finished deal before the landlord takes those three.
      ASSERT_TRUE(flow.WaitFor([] { return Local().handCards().size() == 17; }, 300));
    } else {
      // Another table, most likely another chair.
      ASSERT_TRUE(flow.TapPicture("game/Lord/gameEnd/changeBtn.png"));
      // There may be no table for a while during the change, so Game() is tested before Local() is
      // used.
      ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() == 17; }, 600));
    }
  }
  EXPECT_EQ(chairs.size(), 3u) << "a hand from each chair";
  support::ExpectNoMissingResource(flow);
}

TEST_F(DoudizhuFlow, AHandOnTheSquareScreen) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  // The window width names the pictures, which keeps them apart from those of the wide screen.
  PlayHand(flow, "1024", false);
  flow.Frames(40);
  ExpectGoldMatchesServer(flow);
  EXPECT_FALSE(flow.Screenshot("ddz_end_1024").empty());
  support::ExpectNoMissingResource(flow);
}

// Matches and private rooms, played by hints at each window shape.
class DoudizhuMatchFlow : public DoudizhuFlow, public ::testing::WithParamInterface<engine::Size> {
 protected:
  static constexpr int kKnockoutMatch = 9050011;  // the free Dou Di Zhu match, which starts when full

  // The width, 1024 or 1365, goes into each picture's name so that the two runs of a test do not
  // overwrite each other.
  std::string Shape() const { return std::to_string(static_cast<int>(GetParam().width)); }

  // Sends the lobby request directly instead of touching lobby buttons. A private room passes the
  // arena domain with its room number, the knockout passes its match id as the domain, and the
  // timed match passes only a grade.
  static void Enter(support::ClientFlow& flow, int domainId, int roomNumber, int grade) {
    // The request goes out over the lobby link, so the login has to be complete before it is sent.
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.domainId = domainId;
    enter.roomNumber = roomNumber;
    enter.gameId = plovex::kPidDoudizhu;
    enter.grade = grade;
    INetManage::shareNetMgr()->SendToLobby(enter);
    ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr; }, 600));
  }

  // Plays the running hand by calling and hints until `over` holds.
  static void PlayByHints(support::ClientFlow& flow, const std::function<bool()>& over) {
    for (int frame = 0; frame < 30000; ++frame) {
      // Asked before any touch of the pass, so that once the awaited panel is up nothing more is
      // tapped behind it.
      if (over()) {
        return;
      }
      CLordGame* table = Game();
      ASSERT_NE(table, nullptr);
      CLordPlayer0& local = Local();
      // At most one of the three cases is handled per pass: leaving auto-play, answering an offer,
      // or playing.
      if (local.autoButton() != nullptr && local.autoButton()->IsVisibleOnScreen()) {
        flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
      } else if (local.callBar() != nullptr && local.callBar()->IsVisible()) {
        flow.Frames(2);
        flow.host().Tap(support::ClientFlow::Centre(*local.callBar()->button(DDZ::CLordCallBtn::kAccept)));
      } else if (local.isMyTurn() && local.pushBar() != nullptr && local.pushBar()->IsVisible()) {
        flow.Frames(2);
        // The hint button selects cards and the play button sends them. Play is tapped only if the
        // turn is still the player's after the hint and something is selected; otherwise the next
        // pass looks at the table afresh.
        if (flow.TapPicture("game/Lord/btn/lord_tip_btn.png") && local.isMyTurn() &&
            !local.GetSelectCardBytes().empty()) {
          flow.TapPicture("game/Lord/btn/lord_push_btn.png");
        }
      }
      // These frames also move time on while the others play and no case above applies.
      flow.Frames(2);
    }
    FAIL() << "the hand did not end";
  }

  static bool EndPanelShown() {
    return Game() != nullptr && Game()->endPanel() != nullptr && Game()->endPanel()->IsVisible();
  }
  // Without a table or label the text is empty, so a wait that compares it simply goes on instead
  // of reading through a null pointer.
  static std::string ArenaText() {
    return Game() != nullptr && Game()->ArenaLabel() != nullptr ? Game()->ArenaLabel()->String() : std::string();
  }
};

TEST_P(DoudizhuMatchFlow, APrivateRoomCountsItsHandsAndEndsWithItsPanel) {
  support::ClientFlow flow(GetParam());
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  // The room is made for 2 hands, which is the second number of the \"1/2\" and \"2/2\" in the
  // label.
  const int room = flow.server().privateRooms().CreateRoom(IUser::shareLocalUser()->getId(), plovex::kPidDoudizhu, 2);
  ASSERT_NE(room, 0);
  Enter(flow, plovex::kArenaDomainId, room, 0);
  const std::string prefix = "包厢：" + std::to_string(room) + "\n局数：";
  ASSERT_TRUE(flow.WaitFor([&] { return ArenaText() == prefix + "1/2"; }, 600));
  ASSERT_TRUE(flow.WaitFor([] { return Local().handCards().size() == 17; }, 600));
  EXPECT_FALSE(flow.Screenshot("ddz_private_room_" + Shape()).empty());

  PlayByHints(flow, EndPanelShown);
  // The end of the first hand does not move the count by itself; the label still reads 1/2 behind
  // the end panel.
  EXPECT_EQ(ArenaText(), prefix + "1/2");
  ASSERT_TRUE(flow.TapPicture("game/Lord/gameEnd/startBtn.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Local().handCards().size() == 17; }, 600));
  // The last hand: its notice counts it, and the room's end panel follows three seconds after the round ends.
  PlayByHints(flow, [] { return Game()->endPanel() != nullptr; });
  ASSERT_TRUE(flow.WaitFor([&] { return ArenaText() == prefix + "2/2"; }, 60));
  EXPECT_TRUE(OnStage<match::CArenaEndPanel>().empty());
  // The panel has to be absent at first and still absent 60 frames later, then appear within the
  // next wait, which bounds its delay from both sides.
  flow.Frames(60);
  EXPECT_TRUE(OnStage<match::CArenaEndPanel>().empty()) << "not before three seconds";
  ASSERT_TRUE(flow.WaitFor([] { return !OnStage<match::CArenaEndPanel>().empty(); }, 120));
  flow.Frames(10);
  EXPECT_FALSE(flow.Screenshot("ddz_private_room_end_" + Shape()).empty());
  ASSERT_TRUE(flow.TapPicture("game/common/Arena/returnBtn.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300)) << "back in the lobby";
  support::ExpectNoMissingResource(flow);
}

TEST_P(DoudizhuMatchFlow, AKnockoutRunsFourStagesToTheAwardAndPlaysAgain) {
  support::ClientFlow flow(GetParam());
  // Fixes the final rank beforehand, so the award does not depend on how well the hints play. The
  // rank is checked against this 1 after the last hand.
  flow.server().knockoutTables().SetFinalRank(1);
  Enter(flow, kKnockoutMatch, 0, 0);
  ASSERT_TRUE(flow.WaitFor([] { return !OnStage<match::CKMatchStart>().empty(); }, 600)) << "the match starts";
  flow.Frames(8);
  EXPECT_FALSE(flow.Screenshot("ddz_knockout_start_" + Shape()).empty());
  ASSERT_TRUE(flow.WaitFor([] { return Local().handCards().size() == 17; }, 600));
  EXPECT_NE(flow.host().FindByPicture(match::CKMatchStatusPanel::kDefaultBackground), nullptr);

  // The client's stage has already moved on when the win tip appears, so the hand of stage 1 is
  // checked as stage 2. The three passes play stages 1 to 3 and leave the hand of stage 4 dealt
  // for the code below the loop.
  for (int stage = 2; stage <= 4; ++stage) {
    SCOPED_TRACE(stage);
    PlayByHints(flow, [] { return !OnStage<match::CKMatchTipWin>().empty(); });
    EXPECT_EQ(Game()->endPanel(), nullptr) << "no end panel in a knockout";
    EXPECT_EQ(Game()->KMatchState().stage, stage);
    flow.Frames(20);
    if (stage == 2) {
      EXPECT_FALSE(flow.Screenshot("ddz_knockout_won_" + Shape()).empty());
    }
    // Stages 2 and 3 are announced by the tip for the next stage, and stage 4 by the final's own
    // banner.
    if (stage < 4) {
      ASSERT_TRUE(flow.WaitFor([] { return !OnStage<match::CKMatchTipNext>().empty(); }, 600));
      if (stage == 2) {
        flow.Frames(10);
        EXPECT_FALSE(flow.Screenshot("ddz_knockout_next_" + Shape()).empty());
      }
    } else {
      ASSERT_TRUE(flow.WaitFor([] { return !OnStage<match::CKMatchFinalStart>().empty(); }, 600));
      flow.Frames(20);
      EXPECT_FALSE(flow.Screenshot("ddz_knockout_final_" + Shape()).empty());
    }
    // The client readies three seconds after the hand, and the next hand is dealt.
    ASSERT_TRUE(flow.WaitFor([] { return Local().handCards().size() == 17; }, 900));
  }
  // The hand of the fourth stage ends in the award, so that is what stops the play here.
  PlayByHints(flow, [] { return !OnStage<match::CKMatchAward>().empty(); });
  EXPECT_EQ(Game()->KMatchRank(), 1);
  EXPECT_FALSE(Game()->IsKnockoutMode());

  // Open the red packet, then play again: the sign-up goes, and the next invitation takes the player in unasked.
  match::CKMatchAward* award = OnStage<match::CKMatchAward>().front();
  ASSERT_TRUE(flow.WaitFor([award] { return !award->notShown(); }, 120));
  flow.Frames(5);
  EXPECT_FALSE(flow.Screenshot("ddz_knockout_award_" + Shape()).empty());
  // GetParam() is the window size, so this touches the middle of the window in either shape.
  flow.host().Tap({GetParam().width / 2, GetParam().height / 2});
  constexpr char kPlayAgain[] = "game/common/TableKMatch/matchBtnPlay.png";
  ASSERT_TRUE(flow.WaitFor([&] { return flow.host().FindByPicture(kPlayAgain) != nullptr; }, 300));
  flow.Frames(30);
  EXPECT_FALSE(flow.Screenshot("ddz_knockout_award_open_" + Shape()).empty());
  // Kept to tell the old table from the new one: entering the next match is seen as Game() no
  // longer being this pointer.
  CLordGame* finished = Game();
  ASSERT_TRUE(flow.TapPicture(kPlayAgain));
  EXPECT_TRUE(finished->IsKMatchReSignedUp());
  // Either outcome is accepted: already at a new table, or still at the old one with the waiting
  // tip. The comparison stands first so that the old table is not read once it has been replaced.
  ASSERT_TRUE(flow.WaitFor([&] { return Game() != finished || finished->KMatchWaitingTip() != nullptr; }, 300))
      << "signed up";
  // Still waiting, so the match is started from the server. If the client has already entered one,
  // a second start is not wanted.
  if (Game() == finished) {
    flow.server().knockout().StartMatch(kKnockoutMatch);
  }
  ASSERT_TRUE(flow.WaitFor([&] { return Game() != nullptr && Game() != finished; }, 600)) << "entered unasked";
  EXPECT_TRUE(Game()->IsKnockoutMode());
  ASSERT_TRUE(flow.WaitFor([] { return !OnStage<match::CKMatchStart>().empty(); }, 600)) << "a new match";

  // Leaving a knockout asks first.
  flow.Frames(60);
  // Back only raises the question. It is left unanswered, as the test is about being asked.
  flow.Back();
  flow.Frames(5);
  EXPECT_NE(flow.host().FindByText("您确定要放弃本场比赛吗?"), nullptr);
  support::ExpectNoMissingResource(flow);
}

TEST_P(DoudizhuMatchFlow, ATimedMatchCountsDownListsRanksAndEndsWithTheToastOrTheAward) {
  support::ClientFlow flow(GetParam());
  // The settings store lives as long as the process: this window shape's client has not seen the rules today.
  engine::UserDefault::instance().SetInt("match_5001", 0);
  Enter(flow, 0, 0, 4);
  // The rules come up on the first table of the day.
  ASSERT_TRUE(flow.WaitFor([] { return OnStage<match::CMatchRulePanel>().size() == 1; }, 600));
  flow.Frames(10);
  EXPECT_FALSE(flow.Screenshot("ddz_timed_rules_" + Shape()).empty());
  flow.Back();
  ASSERT_TRUE(flow.WaitFor([] { return OnStage<match::CMatchRulePanel>().empty(); }, 60));

  auto panels = OnStage<match::CMatchStatusPanel>();
  ASSERT_EQ(panels.size(), 1u);
  match::CMatchStatusPanel* status = panels.front();
  EXPECT_EQ(status->mode(), match::CMatchStatusPanel::kModeRunning);
  ASSERT_NE(status->label(), nullptr);
  // A copy of the text, taken to compare with the label after the clock has run.
  const std::string before = status->label()->String();
  flow.Frames(70);
  EXPECT_NE(status->label()->String(), before) << "the clock runs";
  ASSERT_NE(status->picture(), nullptr);
  // The same picture opens the rank list and, tapped again below, closes it.
  flow.host().Tap(support::ClientFlow::Centre(*status->picture()));
  ASSERT_TRUE(flow.WaitFor([status] { return status->rankList() != nullptr; }, 120));
  flow.Frames(20);
  EXPECT_FALSE(flow.Screenshot("ddz_timed_ranks_" + Shape()).empty());
  flow.host().Tap(support::ClientFlow::Centre(*status->picture()));
  ASSERT_TRUE(flow.WaitFor([status] { return status->rankList() == nullptr; }, 120));

  ASSERT_TRUE(flow.WaitFor([] { return Local().handCards().size() == 17; }, 600));
  PlayByHints(flow, EndPanelShown);
  const unsigned id = IUser::shareLocalUser()->getId();
  // Ends the round for this player with a score of 0, which gives the toast; the 99999 further
  // down gives the award.
  flow.server().timedMatches().EndRoundNow(id, 0);
  ASSERT_TRUE(flow.WaitFor(
      [&] { return flow.host().FindByText("比赛时间到，很抱歉您没有进入排名。\n请再接再厉！") != nullptr; }, 120));
  EXPECT_FALSE(flow.Screenshot("ddz_timed_toast_" + Shape()).empty());

  // Another table starts another match the same day: no rules this time, and a high score ends in the award.
  ASSERT_TRUE(flow.TapPicture("game/Lord/gameEnd/changeBtn.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() == 17; }, 600));
  EXPECT_TRUE(OnStage<match::CMatchRulePanel>().empty());
  flow.server().timedMatches().EndRoundNow(id, 99999);
  ASSERT_TRUE(flow.WaitFor([] { return !OnStage<match::CMatchAward>().empty(); }, 120));
  flow.Frames(40);
  EXPECT_FALSE(flow.Screenshot("ddz_timed_award_" + Shape()).empty());
  support::ExpectNoMissingResource(flow);
}

TEST_P(DoudizhuMatchFlow, AutoPlayOnAndOffInTheTurnAReconnectAndAHandEndedUnderIt) {
  support::ClientFlow flow(GetParam());
  // The steps are shared and reach this game through LordTable. The second argument starts with
  // the game and the window width, such as \"ddz_1024_\".
  support::SheddingAutoPlay<LordTable>(flow, "ddz_" + Shape() + "_").Run();
  support::ExpectNoMissingResource(flow);
}

// Each TEST_P above runs once per window: 1024 by 768 is 4:3, and 1365 by 768 is nearly 16:9.
INSTANTIATE_TEST_SUITE_P(FourByThreeAndSixteenByNine, DoudizhuMatchFlow,
                         ::testing::Values(engine::Size{1024, 768}, engine::Size{1365, 768}));

}  // namespace
