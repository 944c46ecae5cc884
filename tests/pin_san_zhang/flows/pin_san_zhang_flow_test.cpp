// Pin San Zhang played through the whole client against the stand-in by touches: looking, raising, calling,
// comparing and folding in turn, every step compared with the server's pot, round, marks and cards, the next hand
// starting by itself, the link lost in the middle of a hand, a chat phrase, a change of table and leaving.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_delegate.h"
#include "engine/scene/layer.h"
#include "games/pin_san_zhang/view/texts.h"
#include "pin_san_zhang/flows/pin_san_zhang_flow_steps.h"
#include "services/net_manage_interface.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"
#include "ui/text_chat_bubble.h"

namespace {

using standin::PinSanZhangGame;
using support::FindOnStage;
using support::FlowLobby;

using psz_flow::Game;
using psz_flow::Local;
using psz_flow::ServerGame;
using psz_flow::SitDown;
using psz_flow::Sorted;
using psz_flow::Tap;
using psz_flow::Usable;

// Plays whole hands through the client by touches and reads the server's own game object to judge
// the result. A test builds a ClientFlow after SetUp has put the lobby in place, sits down, and
// calls PlayHand, which steps frames and hands each local turn to ActByTouches until the server is
// idle; ExpectEndMatchesServer then checks the settled table. The hand number chooses the play:
// hand 1 stays blind and folds from round 2, the others look first and compare from round 3. A
// failed ASSERT in a helper leaves that helper alone, and its caller runs on.
class PinSanZhangFlow : public ::testing::Test {
 protected:
  static std::string Shot(support::ClientFlow& flow, const std::string& name) {
    std::filesystem::create_directories(support::ScreenshotDir("pin_san_zhang"));
    return flow.Screenshot("pin_san_zhang/" + name);
  }

  // The maker has to stand before a test body builds its ClientFlow. It is set on the class
  // AppDelegate and would outlive the test, which is why TearDown clears it.
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  static void DropLink(support::ClientFlow& flow) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    // The loss has to be seen before the new login is waited for: right after the cut the old
    // login may still count, and the second wait alone would then pass at once.
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(30);
  }

  // One choice of the local player in turn, by touches: look first in the first hand, raise once, call, compare
  // from round 3 (the first offered target), or fold in the hand given.
  static void ActByTouches(support::ClientFlow& flow, PinSanZhangGame& server, int hand, int& raised,
                           const std::string& shots) {
    PSANZHANG::CTieRenPlayer0& local = Local();
    PSANZHANG::CPSZSelectBtn* bar = local.selectBar();
    const int chair = local.GetChairId();
    // A look does not end the turn. It returns here, and PlayHand comes back on a later pass to
    // choose the bet. If the look button is missing or hidden, Tap gives false and the turn goes
    // on to the bets below.
    if (!local.IsLooked() && hand != 1 && Tap(flow, local.lookButton())) {
      ASSERT_TRUE(flow.WaitFor([&] { return server.looked(chair); }, 60)) << "the look went out";
      flow.Frames(30);
      if (!shots.empty()) {
        EXPECT_FALSE(Shot(flow, "psz_looked_" + shots).empty());
      }
      return;
    }
    const int total = server.total();
    // In round 1 of hand 1 the turn falls through to a raise or a call, so the fold in round 2
    // leaves a bet behind in the pot.
    if (hand == 1 && server.round() >= 2) {
      ASSERT_TRUE(Tap(flow, bar->button(PSANZHANG::CPSZSelectBtn::kFold)));
      ASSERT_TRUE(flow.WaitFor([&] { return !server.inHand(chair); }, 60)) << "the fold went out";
      flow.Frames(10);
      EXPECT_TRUE(Game()->changeTableButton()->isEnabled());
      EXPECT_NE(local.showButton(), nullptr);
      return;
    }
    if (server.round() >= 3 && Usable(bar->button(PSANZHANG::CPSZSelectBtn::kCompare))) {
      // Read before the touch, as the server's price may be another once the comparison is paid. A
      // comparison costs what a call does, and the pot must grow by exactly this.
      const int cost = server.CallCost(chair);
      ASSERT_TRUE(Tap(flow, bar->button(PSANZHANG::CPSZSelectBtn::kCompare)));
      ui::CButton* frame = nullptr;
      ASSERT_TRUE(flow.WaitFor(
          [&] {
            for (int view = 1; view < PSANZHANG::kViews && frame == nullptr; ++view) {
              ui::CButton* at = Game()->seat(view)->GetSelBtn();
              frame = at != nullptr && at->IsVisibleOnScreen() ? at : nullptr;
            }
            return frame != nullptr;
          },
          120))
          << "the targets are offered";
      if (!shots.empty()) {
        EXPECT_FALSE(Shot(flow, "psz_targets_" + shots).empty());
      }
      ASSERT_TRUE(Tap(flow, frame));
      // The overlay must first be seen and then be gone; waiting for its absence alone would pass
      // before the comparison had begun.
      ASSERT_TRUE(flow.WaitFor([] { return Game()->compareOverlay() != nullptr; }, 120)) << "the comparison plays";
      EXPECT_EQ(server.total(), total + cost);
      flow.Frames(20);
      if (!shots.empty()) {
        EXPECT_FALSE(Shot(flow, "psz_compare_" + shots).empty());
      }
      ASSERT_TRUE(flow.WaitFor([] { return Game()->compareOverlay() == nullptr; }, 600));
      // Every client's end of the animation lets the server go on before its own time runs out.
      ASSERT_TRUE(flow.WaitFor([&] { return server.phase() != PinSanZhangGame::Phase::kComparing; }, 60));
      return;
    }
    // The count lives in PlayHand for one hand, so there is at most one raise a hand. When no chip
    // is usable the loop ends and the call below is made.
    if (raised == 0 && Usable(bar->button(PSANZHANG::CPSZSelectBtn::kRaise))) {
      ASSERT_TRUE(Tap(flow, bar->button(PSANZHANG::CPSZSelectBtn::kRaise)));
      ASSERT_NE(local.raiseBar(), nullptr);
      if (!shots.empty()) {
        EXPECT_FALSE(Shot(flow, "psz_raise_" + shots).empty());
      }
      for (int i = 0; i < 4; ++i) {
        if (Usable(local.raiseBar()->chip(i))) {
          // Worked out before the touch, while the looked state is still that of the offer. The
          // first chip taken blind on a unit of 10 is 30, so a pot of 40 must reach 70.
          const int amount = PSANZHANG::RaiseAmount(i, local.IsLooked(), local.chipUnit());
          ASSERT_TRUE(Tap(flow, local.raiseBar()->chip(i)));
          ASSERT_TRUE(flow.WaitFor([&] { return server.total() == total + amount; }, 60)) << "the raise went out";
          EXPECT_EQ(server.lastBet(), amount);
          ++raised;
          return;
        }
      }
    }
    const int cost = server.CallCost(chair);
    ASSERT_TRUE(Tap(flow, bar->button(PSANZHANG::CPSZSelectBtn::kCall)));
    ASSERT_TRUE(flow.WaitFor([&] { return server.total() == total + cost; }, 60)) << "the call went out";
  }

  // Plays one hand by touches to the pot flying to the winner; `drop` cuts the link once in the hand's betting.
  void PlayHand(support::ClientFlow& flow, int hand, const std::string& shots, bool drop) {
    bool dropped = !drop;
    bool shotDeal = false;
    int raised = 0;
    // The bound of 14400 passes turns a hand that hangs into the failure below. A pass that acts
    // or takes a picture runs several frames, so passes are not frames.
    for (int frame = 0; frame < 60 * 240; ++frame) {
      PSANZHANG::CTieRenGame* game = Game();
      if (game == nullptr) {
        flow.Frames(1);
        continue;
      }
      int chair = -1;
      PinSanZhangGame* server = ServerGame(flow, &chair);
      ASSERT_NE(server, nullptr);
      // Idle can also mean not yet begun, so the caller must have seen the deal: SitDown waits for
      // three cards, and the test's loop waits for the count of deals to grow.
      if (server->phase() == PinSanZhangGame::Phase::kIdle) {
        return;
      }
      if (server->phase() != PinSanZhangGame::Phase::kBetting) {
        flow.Frames(1);
        continue;
      }
      PSANZHANG::CTieRenPlayer0& local = Local();
      if (!shotDeal && !shots.empty()) {
        shotDeal = true;
        flow.Frames(20);
        EXPECT_FALSE(Shot(flow, "psz_betting_" + shots).empty());
        continue;
      }
      // From round 2 the pot holds bets to restore. The flag is set before the cut, which keeps it
      // to one cut a hand.
      if (!dropped && server->round() >= 2 && server->inHand(chair)) {
        dropped = true;
        DropLink(flow);
        // The hand may have left the betting while the link was down, and then there need be no
        // bar to compare.
        if (server->phase() == PinSanZhangGame::Phase::kBetting) {
          EXPECT_EQ(Local().handCards().size(), 3u) << "the cards are restored";
          EXPECT_EQ(Game()->totalLabel()->String(), games::GetGoldText(server->total()));
          EXPECT_NE(Local().selectBar(), nullptr) << "the bar is restored";
          EXPECT_FALSE(Shot(flow, "psz_reconnect_1365").empty());
        }
        // Starts a new pass, so that the table and seat taken before the cut are not used after
        // it.
        continue;
      }
      const bool myTurn = server->turn() == chair && server->inHand(chair);
      // The server's word on the turn is not enough: the bar must be up, its fold button usable
      // and no comparison in front, or the touches would find nothing to press.
      if (myTurn && local.selectBar() != nullptr &&
          Usable(local.selectBar()->button(PSANZHANG::CPSZSelectBtn::kFold)) && game->compareOverlay() == nullptr) {
        flow.Frames(5);
        psz_flow::ExpectScreenMatchesServer(flow);
        ActByTouches(flow, *server, hand, raised, hand == 0 ? shots : "");
        flow.Frames(10);
        continue;
      }
      flow.Frames(1);
    }
    FAIL() << "the hand did not end";
  }

  // Call it once PlayHand has seen the server idle. The 60 frames give the screen time to settle
  // the pot before it is read.
  static void ExpectEndMatchesServer(support::ClientFlow& flow) {
    int chair = -1;
    PinSanZhangGame* server = ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    flow.Frames(60);
    int sum = 0;
    for (const int delta : server->lastDeltas()) {
      sum += delta;
    }
    EXPECT_EQ(sum, 0) << "the score changes sum to 0";
    EXPECT_FALSE(Game()->turnPointer()->IsVisible());
    EXPECT_EQ(Game()->totalLabel()->String(), "0");
    EXPECT_EQ(Game()->roundLabel()->String(), "0/15");
    EXPECT_EQ(Local().selectBar(), nullptr);
    EXPECT_TRUE(Game()->changeTableButton()->isEnabled());
    EXPECT_GE(support::ExpectSeatGoldMatchesServer(flow, *Game(), PSANZHANG::kViews), 2);

    // Every seat in the hand shows the server's cards face up.
    for (int view = 0; view < PSANZHANG::kViews; ++view) {
      PSANZHANG::CTieRenPlayer* seat = Game()->seat(view);
      const int at = seat->GetChairId();
      // An empty seat has a chair below 0, and the order of the two checks keeps that number from
      // reaching the server.
      if (at < 0 || !server->playing(at)) {
        continue;
      }
      EXPECT_EQ(Sorted(seat->handCards()), Sorted(server->hand(at))) << view;
    }
  }
};

TEST_F(PinSanZhangFlow, HandsByTouchesToTheResultWithTheLinkLostChatAndLeaving) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow);
  for (int hand = 0; hand < 3; ++hand) {
    PlayHand(flow, hand, hand == 0 ? "1365" : "", hand == 2);
    ExpectEndMatchesServer(flow);
    if (hand == 0) {
      EXPECT_FALSE(Shot(flow, "psz_end_1365").empty());
      flow.Frames(60);
      EXPECT_FALSE(Shot(flow, "psz_countdown_1365").empty());
    }
    if (hand == 2) {
      break;
    }
    int chair = -1;
    PinSanZhangGame* server = ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    const int deals = server->deals();
    // The next hand starts by itself after the countdown.
    ASSERT_TRUE(flow.WaitFor([&] { return server->deals() > deals; }, 60 * 12)) << "the next hand starts";
  }

  // Between hands: a quick phrase, the rules, and leaving before the next deal.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Chat.png"));
  flow.Frames(5);
  ASSERT_TRUE(flow.TapText(PSANZHANG::kPhrases[1]));
  ASSERT_TRUE(flow.WaitFor([] { return FindOnStage<ui::CTextChatBubble>() != nullptr; }, 120));
  EXPECT_FALSE(Shot(flow, "psz_chat_1365").empty());

  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Help.png"));
  flow.Frames(10);
  EXPECT_FALSE(Shot(flow, "psz_rules_1365").empty());
  ASSERT_TRUE(flow.TapPicture("game/common/TableRule/close.png"));
  flow.Frames(10);

  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
  support::ExpectNoMissingResource(flow);
}

// Hand number 0 gives the full play with look, raise and comparison, here on a 4:3 window. The
// change of table comes after the end, when its button is enabled.
TEST_F(PinSanZhangFlow, AHandOnTheSquareScreenAndAChangeOfTable) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  PlayHand(flow, 0, "1024", false);
  ExpectEndMatchesServer(flow);
  EXPECT_FALSE(Shot(flow, "psz_end_1024").empty());
  flow.Frames(60);
  EXPECT_FALSE(Shot(flow, "psz_countdown_1024").empty());
  ASSERT_TRUE(Game()->changeTableButton()->isEnabled());
  ASSERT_TRUE(flow.TapPicture("game/zhajinhua/btn/changeTable.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() == 3u; }, 900));
  support::ExpectNoMissingResource(flow);
}

}  // namespace
