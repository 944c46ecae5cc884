// Two-player national mahjong played through the whole client against the stand-in by touches: claims taken and
// passed, ready hands declared in ting mode, wins passed and doubled, discards by tap and by drag, with the screen
// compared with the server's hand after every step; then continuing, changing table, chat, the link lost mid-hand and
// leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "games/national_2p/view/game_table.h"
#include "games/national_2p/view/texts.h"
#include "national_2p/flows/national_2p_flow_steps.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/national_2p_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_find.h"
#include "support/flow_lobby.h"
#include "ui/button.h"

namespace {

using GB2PMJ::GameTable;
using standin::National2pGame;
using support::FlowLobby;

using national_2p_flow::BarButtons;
using national_2p_flow::DiscardByTouch;
using national_2p_flow::ExpectScreenMatchesServer;
using national_2p_flow::Game;
using national_2p_flow::HasPicture;
using national_2p_flow::kTingButton;
using national_2p_flow::Local;
using national_2p_flow::Seen;
using national_2p_flow::ServerGame;
using national_2p_flow::SitDown;

// Plays whole hands through the real client by touch, using the server's own game object to decide
// when to act and what to expect. PlayHand is a polling loop: each pass looks up the table and the
// server's game again, handles at most one situation, and starts over until a result panel shows.
// CheckEnd then compares that panel with the server's record. A Seen passed from hand to hand
// gathers what has been exercised, so a test can go on until enough has happened. DropLink cuts
// the connection and waits for the client's own return. SitDown must come before any of these,
// since they rely on a table being there.
class National2pFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The maker is set through a static call, so it outlives the fixture object and TearDown has
    // to clear it. Each call builds a new scene holding one FlowLobby.
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  // Waits twice on purpose: right after the cut the client still counts as logged in, so waiting
  // only for a login would succeed at once on the old one. Seeing the logout first proves that the
  // second wait ends on a new login.
  static void DropLink(support::ClientFlow& flow) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(10);
  }

  // Plays the hand from wherever it is to the result panel. `drop` cuts the link once in the middle.
  static void PlayHand(support::ClientFlow& flow, Seen& seen, const std::string& shots, bool drop) {
    // Counts only bar offers answered by taking or passing. Its parity picks which, so the 1st and
    // 3rd are taken and the 2nd passed; ting declarations leave it alone.
    int answers = 0;
    int steps = 0;
    // Starts true when no cut is wanted, so the one flag covers both "not asked for" and "already
    // done".
    bool dropped = !drop;
    std::set<std::string> shot;
    // Saves one picture per phase and hand, and none when `shots` is empty. The set's insert
    // reports whether the phase is new, so later passes through the same phase cost no extra
    // frames.
    const auto shoot = [&](const std::string& phase) {
      if (!shots.empty() && shot.insert(phase).second) {
        flow.Frames(2);
        EXPECT_FALSE(flow.Screenshot("gb2pmj_" + phase + "_" + shots).empty());
      }
    };
    // Bounds the passes, not the frames: one pass may run many frames inside a wait. The bound
    // turns a stuck hand into a failure instead of an endless run.
    for (int frame = 0; frame < 40000; ++frame) {
      GameTable* table = Game();
      ASSERT_NE(table, nullptr);
      if (table->endPanel() != nullptr) {
        return;
      }
      int chair = -1;
      National2pGame* game = ServerGame(flow, &chair);
      ASSERT_NE(game, nullptr);
      MJ::NationalLocalSeat& local = Local();
      // While this button is present it is tapped before anything else is tried, and the pass
      // restarts so that the state is read again afterwards.
      if (local.autoButton() != nullptr) {
        flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
        flow.Frames(10);
        continue;
      }
      if (table->dealing()) {
        shoot("deal");
      }
      // The server's view, not the screen, says whose move it is. The deal's pause is left out
      // because no answer is due then, even if the waiting chair is this one.
      const bool waitingOnMe = game->waitingChair() == chair && game->waiting() != National2pGame::Wait::kDeal;
      // Six completed steps put the cut well inside the hand, and waiting for this player's move
      // means the server cannot play on for the chair's own turn in the meantime. The flag is set
      // before the cut so that it happens once.
      if (!dropped && waitingOnMe && steps >= 6) {
        dropped = true;
        DropLink(flow);
        ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && !Local().handCards().empty(); }, 600));
        flow.Frames(5);
        ExpectScreenMatchesServer(flow);
        // The pointers taken at the top of this pass may belong to the table from before the cut,
        // so nothing below may use them.
        continue;
      }
      if (GB2PMJ::GuoHuPanel* panel = table->guoHuPanel(); panel != nullptr && waitingOnMe) {
        // The panel can be up before its win button exists; one more frame is given rather than
        // tapping through a null pointer.
        if (panel->winButton() == nullptr) {
          flow.Frames(1);
          continue;
        }
        shoot("passwin");
        // Two limits apply: at most two doubles across all hands sharing this Seen, and fewer than
        // two already made by this chair in the hand. With seen.doubled at 1 and `before` at 1 it
        // doubles again; the next panel finds seen.doubled at 2 and wins.
        const int before = game->doublings(chair);
        // Doubles while it may, then wins.
        const bool doubling = panel->doubleButton() != nullptr && seen.doubled < 2 && before < 2;
        flow.host().Tap(support::ClientFlow::Centre(doubling ? *panel->doubleButton() : *panel->winButton()));
        flow.Frames(3);
        if (doubling) {
          ++seen.doubled;
          // The double itself goes to the server with the next choice; the choice is the usual one.
        }
        ++steps;
        continue;
      }
      // Once ting mode has begun the bar must not be answered again, hence the last condition.
      if (MJ::NationalBar* bar = local.bar(); bar != nullptr && waitingOnMe && !local.tingProcessing()) {
        flow.Frames(2);
        ExpectScreenMatchesServer(flow);
        shoot("offer");
        std::vector<ui::CButton*> buttons = BarButtons(*bar);
        // Index 0 is used below as the pass and index 1 as the first offer, so both must exist.
        ASSERT_GE(buttons.size(), 2u);
        ui::CButton* ting = nullptr;
        for (ui::CButton* button : buttons) {
          if (HasPicture(*button, kTingButton)) {
            ting = button;
          }
        }
        if (ting != nullptr) {
          // Ting mode: only the listed tiles can go, and the discard declares.
          flow.host().Tap(support::ClientFlow::Centre(*ting));
          flow.Frames(2);
          EXPECT_TRUE(local.tingProcessing());
          shoot("ting");
          // The tile comes from the server's list of discards that leave a ready hand, because an
          // arbitrary tile from the hand would not declare. The discard count is read before the
          // touch, so that the wait can notice the change.
          const auto ready = game->ReadyHands(chair);
          ASSERT_FALSE(ready.empty());
          const std::size_t before = game->discards(chair).size();
          DiscardByTouch(flow, seen, static_cast<std::uint8_t>(ready.front().discardTile.value()));
          ASSERT_TRUE(flow.WaitFor([&] { return game->discards(chair).size() != before; }, 90));
          flow.Frames(3);
          EXPECT_TRUE(game->ready(chair)) << "the discard carried the declaration";
          ++seen.declared;
          ++steps;
          continue;
        }
        const bool take = answers++ % 2 == 0;
        const std::size_t melds = game->melds(chair).size();
        flow.host().Tap(support::ClientFlow::Centre(*buttons[take ? 1 : 0]));
        flow.Frames(2);
        // The bar is fetched again because the tap may have removed it. Only one option is tapped,
        // and the loop stops there, as that tap may change the very children being walked.
        if (MJ::NationalBar* still = local.bar(); still != nullptr && still->m_pSelectLayer) {
          // Several offers of the kind: the first of the choice.
          for (const auto& child : still->m_pSelectLayer->Children()) {
            if (auto* option = dynamic_cast<ui::CButton*>(child.get())) {
              flow.host().Tap(support::ClientFlow::Centre(*option));
              break;
            }
          }
        }
        // Any of three signs ends the wait: a new meld, the turn moving on, or the bar gone. The
        // result is not asserted, so a timeout simply leads to another pass that reads the state
        // again.
        flow.WaitFor(
            [&] {
              return game->melds(chair).size() != melds || game->waitingChair() != chair || Local().bar() == nullptr;
            },
            90);
        ++(take ? seen.claimsTaken : seen.claimsPassed);
        ++steps;
        flow.Frames(3);
        continue;
      }
      // Client and server must both agree that a plain discard is due. With a bar, a pass-win
      // panel or the deal still on screen, the touch would meet something other than the hand.
      if (local.canDiscard() && waitingOnMe && game->waiting() == National2pGame::Wait::kDiscard &&
          local.bar() == nullptr && !table->dealing() && table->guoHuPanel() == nullptr) {
        flow.Frames(2);
        ExpectScreenMatchesServer(flow);
        shoot("discard");
        const std::size_t before = game->discards(chair).size();
        DiscardByTouch(flow, seen, game->ChooseDiscard(chair));
        ++steps;
        // Either sign is enough: the discard list changed, or the server no longer waits for this
        // chair.
        ASSERT_TRUE(
            flow.WaitFor([&] { return game->discards(chair).size() != before || game->waitingChair() != chair; }, 90))
            << "the discard went";
        flow.Frames(2);
        continue;
      }
      flow.Frames(1);
    }
    FAIL() << "the hand did not end";
  }

  // The result panel as the server ended the hand: win or draw, and the doubling line when there was one.
  static void CheckEnd(support::ClientFlow& flow, Seen& seen) {
    int chair = -1;
    ASSERT_NE(ServerGame(flow, &chair), nullptr);
    flow.Frames(130);
    // Means that somebody won, not that this player did: either the win or the lose picture
    // counts, and neither means a draw.
    const bool won = flow.CountVisible([](const engine::Node& node) {
      return node.PictureName() == "game/gb2pmj/result/BGWin.png" ||
             node.PictureName() == "game/gb2pmj/result/BGLose.png";
    }) > 0;
    (won ? seen.wins : seen.drawn)++;
    // The winner deals next: the doubling line shows exactly when the winner doubled.
    National2pGame* game = ServerGame(flow);
    const bool doubled = won && game->doublings(game->banker()) > 0;
    // rfind with position 0 is a prefix test, so the line matches whatever number follows the
    // label.
    EXPECT_EQ(flow.CountVisible([](const engine::Node& node) { return node.Text().rfind("加倍：", 0) == 0; }) > 0,
              doubled);
    EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 2), 2);
  }
};

TEST_F(National2pFlow, HandsByTouchWithChatADroppedLinkChangingTableAndLeaving) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow);
  Seen seen;
  // Doubles, draws and tap discards are left out: they are printed below but not required for the
  // test to pass.
  const auto allSeen = [&seen] {
    return seen.claimsTaken > 0 && seen.claimsPassed > 0 && seen.dragDiscards > 0 && seen.declared > 0 && seen.wins > 0;
  };
  constexpr int kMostHands = 16;
  int hand = 0;
  for (; hand < kMostHands; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    if (hand == 2) {
      ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Wood/Chat.png"));
      flow.Frames(10);
      ASSERT_TRUE(flow.TapText(GB2PMJ::kPhrases[2]));
      flow.Frames(5);
      EXPECT_GE(flow.CountVisible([](const engine::Node& node) { return node.Text() == GB2PMJ::kPhrases[2]; }), 1);
    }
    PlayHand(flow, seen, hand == 0 ? "1365" : "", hand == 1);
    // A fatal assertion inside PlayHand returns only from PlayHand, so the test has to stop itself
    // here.
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
    CheckEnd(flow, seen);
    if (hand == 0) {
      EXPECT_FALSE(flow.Screenshot("gb2pmj_end_1365").empty());
    }
    // At least four hands are played, because hands 0 to 2 carry the pictures, the cut with the
    // table change, and the chat. Breaking out keeps `hand` on the last one played, so hand + 1 is
    // the count, and leaves its result panel open for the leave button.
    if ((hand >= 3 && allSeen()) || hand == kMostHands - 1) {
      break;
    }
    ASSERT_TRUE(
        flow.TapPicture(hand == 1 ? "game/gb2pmj/result/button_huanzhuo.png" : "game/gb2pmj/result/button_kaishi.png"));
    flow.Frames(2);
    EXPECT_EQ(Game()->endPanel(), nullptr);
    for (int view = 0; view < 2; ++view) {
      EXPECT_TRUE(Game()->seat(view)->pushCards().empty());
      EXPECT_TRUE(Game()->seat(view)->operCards().empty());
    }
    ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() >= 13; }, 900));
  }
  std::printf(
      "hands %d: claims taken %d, passed %d, discards by tap %d, by drag %d, declared %d, doubled %d, "
      "wins %d, drawn %d\n",
      hand + 1, seen.claimsTaken, seen.claimsPassed, seen.tapDiscards, seen.dragDiscards, seen.declared, seen.doubled,
      seen.wins, seen.drawn);
  EXPECT_TRUE(allSeen());

  ASSERT_TRUE(flow.TapPicture("game/gb2pmj/result/button_fanhui.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 600));
  support::ExpectNoMissingResource(flow);
}

// The link lost in the server's pause between the deal and the first turn, while the table still deals: the table
// comes back with the server's tiles and the wall (which only the restore shows, the deal being cut short), neither
// seat lit and no clock running; then the pause ends and the banker's seat lights.
TEST_F(National2pFlow, ALinkLostInTheDealsPauseComesBackWithNoSeatLitAtBothShapes) {
  for (const engine::Size shape : {engine::Size{1365, 768}, engine::Size{1024, 768}}) {
    support::ClientFlow flow(shape);
    SitDown(flow);
    // These three checks establish the starting point: without the server in its pause and the
    // client still dealing, the cut would test an ordinary reconnect.
    ASSERT_NE(ServerGame(flow), nullptr);
    ASSERT_EQ(ServerGame(flow)->waiting(), National2pGame::Wait::kDeal);
    ASSERT_TRUE(Game()->dealing());
    DropLink(flow);
    ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Game()->background()->m_pRemainLabel != nullptr; }, 600));
    flow.Frames(2);
    ASSERT_EQ(ServerGame(flow)->waiting(), National2pGame::Wait::kDeal) << "back within the pause";
    ExpectScreenMatchesServer(flow);
    const auto lit = [] {
      int count = 0;
      for (int view = 0; view < 2; ++view) {
        count += Game()->background()->m_pLights[view]->IsVisible() ? 1 : 0;
      }
      return count;
    };
    EXPECT_EQ(lit(), 0) << "nobody is on turn";
    for (int view = 0; view < 2; ++view) {
      EXPECT_EQ(Game()->seat(view)->readyMark(), nullptr) << "a hand under way shows no ready mark";
    }
    // Looking again after twenty frames catches a light or clock that starts late, while the
    // server check shows the pause has not simply ended.
    flow.Frames(20);
    ASSERT_EQ(ServerGame(flow)->waiting(), National2pGame::Wait::kDeal) << "still in the pause";
    EXPECT_EQ(lit(), 0);
    EXPECT_EQ(Game()->background()->m_pTimer->String(), "00") << "no clock runs";
    EXPECT_FALSE(flow.Screenshot("gb2pmj_pause_returned_" + std::to_string(static_cast<int>(shape.width))).empty());
    ASSERT_TRUE(flow.WaitFor([&] { return lit() == 1; }, 300)) << "the first turn lights its seat";
    flow.Frames(2);
    ExpectScreenMatchesServer(flow);
  }
}

// Runs one hand without a cut at the narrower shape, mainly for layout: the touches must still
// land and the pictures still load. A single hand cannot promise each kind of offer, so the
// counters are not checked.
TEST_F(National2pFlow, AHandOnTheSquareScreen) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  Seen seen;
  PlayHand(flow, seen, "1024", false);
  CheckEnd(flow, seen);
  EXPECT_FALSE(flow.Screenshot("gb2pmj_end_1024").empty());
  support::ExpectNoMissingResource(flow);
}

}  // namespace
