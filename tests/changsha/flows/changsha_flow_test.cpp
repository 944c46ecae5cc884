// Changsha mahjong played through the whole client against the stand-in by touches: claims taken and passed, the
// chow and kong choosers, discards by tap and by drag, the opening-hand and last-tile offers, birds and the result,
// with the screen compared with the server's hand after every step; then continuing, changing table, chat, the link
// lost mid-hand and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "changsha/flows/changsha_flow_steps.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/changsha/view/game_table.h"
#include "games/changsha/view/mj_player0.h"
#include "games/changsha/view/texts.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/changsha_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"

namespace {

using CSMJ::CMJPlayer0;
using CSMJ::GameTable;
using standin::ChangshaGame;

using support::FindOnStage;
using support::FlowLobby;

using changsha_flow::AnswerBar;
using changsha_flow::DiscardByTouch;
using changsha_flow::ExpectGoldMatchesServer;
using changsha_flow::ExpectScreenMatchesServer;
using changsha_flow::Game;
using changsha_flow::Local;
using changsha_flow::Seen;
using changsha_flow::ServerGame;
using changsha_flow::SitDown;
using changsha_flow::TapEndButton;

// Fixture for hands played through the whole client. The lobby scene maker it installs is static
// state of AppDelegate, while its helpers are static and keep nothing, so what one hand leaves for
// the next lives in the ClientFlow and Seen of each test.
class ChangshaFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  // The maker would outlive this fixture and hand its FlowLobby to whatever test ran next in the
  // same process.
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  // Plays the hand from wherever it is to the result panel. `drop` cuts the link once in the middle.
  static void PlayHand(support::ClientFlow& flow, Seen& seen, const std::string& shots, bool drop) {
    // Declared outside the loop and passed by reference, so AnswerBar works with one count that
    // runs over the whole hand instead of starting again at each offer.
    int answers = 0;
    int steps = 0;
    // Without a cut wanted this starts as true, so the branch that drops the link can never be
    // entered.
    bool dropped = !drop;
    std::set<std::string> shot;
    // An empty suffix turns screenshots off. The set lets each phase through once per hand, as the
    // conditions below hold for many passes: suffix 1365 gives one csmj_deal_1365 however long the
    // deal lasts.
    const auto shoot = [&](const std::string& phase) {
      if (!shots.empty() && shot.insert(phase).second) {
        flow.Frames(2);
        EXPECT_FALSE(flow.Screenshot("csmj_" + phase + "_" + shots).empty());
      }
    };
    int openings = 0;
    int lastTiles = 0;
    // The limit counts passes, not frames, since a branch may run many frames before it continues.
    // Table, server game and seat are looked up afresh on each pass because a lost link or a wait
    // can replace them.
    for (int frame = 0; frame < 40000; ++frame) {
      GameTable* table = Game();
      ASSERT_NE(table, nullptr);
      if (table->endPanel() != nullptr) {
        return;
      }
      int chair = -1;
      ChangshaGame* game = ServerGame(flow, &chair);
      ASSERT_NE(game, nullptr);
      CMJPlayer0& local = Local();
      // Handled before every other branch: while this button is up, no offer is answered and no
      // tile is discarded.
      if (local.autoButton() != nullptr) {
        flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
        flow.Frames(10);
        continue;
      }
      if (game->waiting() == ChangshaGame::Wait::kOpening && openings == 0) {
        ++openings;
      }
      if (table->dealing()) {
        shoot("deal");
      }
      // The question stays up over many passes, so lastTiles holds it to one count per hand.
      if (table->background()->m_pAskHaiPai != nullptr && lastTiles == 0) {
        ++lastTiles;
        ++seen.lastTileOffers;
        shoot("lasttile");
      }
      if (table->background()->m_vBirdBgs.size() > 0) {
        shoot("bird");
      }
      // Screen and server can be out of step for some frames. A bar or a discard is acted on only
      // when the server waits for this very chair too, otherwise the touch would answer something
      // already settled.
      const bool waitingOnMe = game->waitingChair() == chair;
      if (local.operBar() != nullptr && waitingOnMe && game->waiting() != ChangshaGame::Wait::kDeal) {
        flow.Frames(2);
        if (game->waiting() == ChangshaGame::Wait::kOpening) {
          ++seen.openingOffers;
          shoot("opening");
        }
        // The cut waits for six answers or discards, so there is a hand in progress to restore,
        // and for an open offer, so its return can be checked. The flag is set first to keep it to
        // one cut, and the offer itself is answered on a later pass with fresh pointers.
        if (!dropped && steps >= 6) {
          dropped = true;
          DropLink(flow);
          ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().operBar() != nullptr; }, 600))
              << "the offer comes back";
          flow.Frames(5);
          ExpectScreenMatchesServer(flow);
          continue;
        }
        shoot("offer");
        // Taken before the answer, because a new offer may follow at once and keep a bar on
        // screen; the changed wait kind then shows that the answer arrived. A timeout here is no
        // failure, as the next pass simply looks again.
        const auto serial = game->waiting();
        AnswerBar(flow, seen, answers, game->waiting() == ChangshaGame::Wait::kOpening);
        ++steps;
        flow.WaitFor([&] { return Local().operBar() == nullptr || game->waiting() != serial; }, 90);
        flow.Frames(3);
        continue;
      }
      // An offer goes before a discard, so the bar must be gone, and the deal must have finished
      // on screen, before a tile is touched.
      if (local.canDiscard() && waitingOnMe && game->waiting() == ChangshaGame::Wait::kDiscard &&
          local.operBar() == nullptr && !table->dealing()) {
        flow.Frames(2);
        ExpectScreenMatchesServer(flow);
        shoot("discard");
        // Either sign proves the discard arrived: the pile growing, say from 5 to 6, or the server
        // waiting for another chair.
        const std::size_t before = game->discards(chair).size();
        DiscardByTouch(flow, seen, *game, chair);
        ++steps;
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

  // Waits for the client to notice the loss before waiting for the login. Without the first wait
  // the second would be met at once by the old login that still stands.
  static void DropLink(support::ClientFlow& flow) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(10);
  }

  // Needs the result panel up, so it is called only after PlayHand has ended without a fatal
  // failure. A negative birdView means no bird; 0 is a real seat and counts.
  static void CountEnd(Seen& seen) {
    const CSMJ::CSMJGameEndData& data = Game()->endPanel()->data();
    if (data.endKind == plovex::kCsmjEndDrawn) {
      ++seen.drawnGames;
    } else {
      ++seen.wins;
    }
    if (data.birdView >= 0) {
      ++seen.birds;
    }
  }
};

// The early hands each carry one extra: hand 0 takes the screenshots, hand 1 loses the link, hand
// 2 ends by changing table and hand 3 begins with a chat phrase.
TEST_F(ChangshaFlow, RoundsByTouchFromTheTableSceneWithChatADroppedLinkAndLeaving) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow);
  Seen seen;
  // Hands go on until every part of a round the seeded deals give the local player has come up. (The robots win
  // before the wall runs out in these deals, so the last tile is the table tests' to show.)
  const auto allSeen = [&seen] {
    return seen.openingOffers > 0 && seen.birds > 0 && seen.choosers > 0 && seen.claimsPassed > 0 &&
           seen.dragDiscards > 0;
  };
  constexpr int kMostHands = 24;
  int hand = 0;
  for (; hand < kMostHands; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    if (hand == 3) {
      hunan_flow::SayPhrase(flow, CSMJ::kPhrases[2]);
      if (::testing::Test::HasFatalFailure()) {
        return;
      }
    }
    PlayHand(flow, seen, hand == 0 ? "1365" : "", hand == 1);
    // A fatal assertion leaves only the function it stands in, so the caller has to ask and return
    // for itself.
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
    CountEnd(seen);
    flow.Frames(90);
    // Every seat's gold moved with the result: the opponents' as much as the player's own.
    ExpectGoldMatchesServer(flow);
    if (hand == 0) {
      EXPECT_FALSE(flow.Screenshot("csmj_end_1365").empty());
    }
    // The result's hands and the table as the server ended it.
    int chair = -1;
    ASSERT_NE(ServerGame(flow, &chair), nullptr);
    // Hand 4 is the earliest end, so the extras of hands 0 to 3 always run. Breaking before a
    // button is tapped leaves the result panel up for the return button below, and breaking at 23
    // keeps hand + 1 the true number of hands.
    if ((hand >= 4 && allSeen()) || hand == kMostHands - 1) {
      break;
    }
    if (hand == 2) {
      TapEndButton(flow, "Button_change", "game/csmj/GameEnd/changeTable.png");
    } else {
      TapEndButton(flow, "Button_start", "game/csmj/GameEnd/start.png");
    }
    flow.Frames(2);
    EXPECT_EQ(Game()->endPanel(), nullptr);
    for (int view = 0; view < 4; ++view) {
      EXPECT_TRUE(Game()->seat(view)->pushCards().empty());
      EXPECT_TRUE(Game()->seat(view)->operCards().empty());
    }
    // The table is tested for null first, as it may be gone for a while during a change. A first
    // hand of 14 tiles passes as well as one of 13.
    ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() >= 13; }, 900));
  }
  std::printf(
      "hands %d: claims taken %d, passed %d, choosers %d, discards by tap %d, by drag %d, opening offers %d, "
      "last-tile offers %d, birds %d, wins %d, drawn %d\n",
      hand + 1, seen.claimsTaken, seen.claimsPassed, seen.choosers, seen.tapDiscards, seen.dragDiscards,
      seen.openingOffers, seen.lastTileOffers, seen.birds, seen.wins, seen.drawnGames);
  // Asked again because the loop also ends at its limit of 24 hands, with some part perhaps still
  // unseen.
  EXPECT_TRUE(allSeen());
  EXPECT_GT(seen.claimsTaken, 0);
  EXPECT_GT(seen.tapDiscards, 0);

  // Leaving from the last result goes back to the lobby.
  TapEndButton(flow, "Button_return", "game/csmj/GameEnd/return.png");
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 600));
  support::ExpectNoMissingResource(flow);
}

TEST_F(ChangshaFlow, ALinkLostInTheDealsPauseComesBackWithNoSeatLitAtBothShapes) {
  // The client is built inside the loop, so each shape starts from its own lobby and the first
  // client is gone before the second begins.
  for (const engine::Size shape : {engine::Size{1365, 768}, engine::Size{1024, 768}}) {
    support::ClientFlow flow(shape);
    SitDown(flow);
    changsha_flow::Steps::ReturnInDealPause(flow,
                                            "csmj_pause_returned_" + std::to_string(static_cast<int>(shape.width)));
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

TEST_F(ChangshaFlow, AHandOnTheSquareScreen) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  Seen seen;
  // The suffix keeps these pictures apart from the 1365 ones of the long test.
  PlayHand(flow, seen, "1024", false);
  flow.Frames(90);
  ExpectGoldMatchesServer(flow);
  EXPECT_FALSE(flow.Screenshot("csmj_end_1024").empty());
  support::ExpectNoMissingResource(flow);
}

}  // namespace
