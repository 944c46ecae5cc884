// National mahjong played through the whole client against the stand-in by touches: claims taken and passed,
// discards by tap and by drag, with the screen compared with the server's hands after every step; then continuing,
// changing table, chat, the link lost mid-hand and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "games/mahjong/view/national_phrases.h"
#include "national/flows/national_flow_steps.h"
#include "support/flow_lobby.h"

namespace {

using national_flow::AnswerOffers;
using national_flow::DiscardByTouch;
using national_flow::ExpectScreenMatchesServer;
using national_flow::Game;
using national_flow::Local;
using national_flow::Seen;
using national_flow::ServerGame;
using national_flow::SitDown;
using standin::NationalGame;
using support::FlowLobby;

class NationalFlow : public ::testing::Test {
 protected:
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
    // The client still counts as logged in until it notices the cut. Without this first wait the
    // second would pass at once on the old login, and no reconnection would have been tested.
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(10);
  }

  // Plays the hand from wherever it is to the result panel. `drop` cuts the link once in the middle.
  static void PlayHand(support::ClientFlow& flow, Seen& seen, const std::string& shots, bool drop) {
    // Here answers counts offers for the take-or-pass choice, while steps counts offers answered
    // and tiles discarded and decides when the link is cut.
    int answers = 0;
    int steps = 0;
    // Starts true when no cut is wanted, so a single flag covers both "not asked for" and "already
    // done".
    bool dropped = !drop;
    std::set<std::string> shot;
    // Takes one picture per phase and call, because insert reports true only the first time. With
    // shots "1365" the phase "offer" is saved as gbmj_offer_1365; an empty shots turns pictures
    // off.
    const auto shoot = [&](const std::string& phase) {
      if (!shots.empty() && shot.insert(phase).second) {
        flow.Frames(2);
        EXPECT_FALSE(flow.Screenshot("gbmj_" + phase + "_" + shots).empty());
      }
    };
    // Bounds passes, not frames, as one pass may step many frames. Table, game and seat are looked
    // up anew in each pass, because a reconnection can replace what an earlier pass pointed to.
    for (int frame = 0; frame < 60000; ++frame) {
      GBMJ::GameTable* table = Game();
      ASSERT_NE(table, nullptr);
      if (table->endPanel() != nullptr) {
        return;
      }
      int chair = -1;
      NationalGame* game = ServerGame(flow, &chair);
      ASSERT_NE(game, nullptr);
      MJ::NationalLocalSeat& local = Local();
      // While this button is up the pass does nothing but tap it; the hand is played by touch only
      // once it has gone.
      if (local.autoButton() != nullptr) {
        flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
        flow.Frames(10);
        continue;
      }
      if (table->dealing()) {
        shoot("deal");
      }
      // The deal's pause is left out because nobody is on turn then, whatever chair the server
      // names.
      const bool waitingOnMe = game->waitingChair() == chair && game->waiting() != NationalGame::Wait::kDeal;
      // Cuts after six steps, so that the hand is well under way, and at a moment when the server
      // waits for this chair. The flag is set before the cut so that it happens once.
      if (!dropped && waitingOnMe && steps >= 6) {
        dropped = true;
        DropLink(flow);
        ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && !Local().handCards().empty(); }, 600));
        flow.Frames(5);
        ExpectScreenMatchesServer(flow);
        shoot("returned");
        // Starts a new pass, since table, game and local were fetched before the link went.
        continue;
      }
      // The bar is the client's side and waitingOnMe the server's; the two can differ while a
      // message travels, so both must hold before the screens are compared and an answer is given.
      if (local.bar() != nullptr && waitingOnMe) {
        flow.Frames(2);
        ExpectScreenMatchesServer(flow);
        shoot("offer");
        const std::size_t melds = game->melds(chair).size();
        if (AnswerOffers(flow, seen, answers)) {
          // A claim taken adds a meld, while a pass moves the wait to another chair or just
          // removes the bar; any of these ends the wait. Its result is not asserted: after 90
          // frames the loop simply looks again.
          flow.WaitFor(
              [&] {
                return game->melds(chair).size() != melds || game->waitingChair() != chair || Local().bar() == nullptr;
              },
              90);
          ++steps;
          flow.Frames(3);
          continue;
        }
      }
      // The client must allow a discard and the server must be waiting for one from this chair,
      // with no offer open and the deal finished. Acting on one side alone could touch a tile too
      // early.
      if (local.canDiscard() && waitingOnMe && game->waiting() == NationalGame::Wait::kDiscard &&
          local.bar() == nullptr && !table->dealing()) {
        flow.Frames(2);
        ExpectScreenMatchesServer(flow);
        shoot("discard");
        const std::size_t before = game->discards(chair).size();
        // The server's own choice picks the tile and the touch carries it out, so the hand moves
        // on by sensible play while the client's input is what gets tested.
        DiscardByTouch(flow, seen, game->ChooseDiscard(chair));
        ++steps;
        // With 5 tiles in the pile before, the wait ends at 6, or as soon as the server waits for
        // another chair.
        ASSERT_TRUE(
            flow.WaitFor([&] { return game->discards(chair).size() != before || game->waitingChair() != chair; }, 90))
            << "the discard went";
        flow.Frames(2);
        continue;
      }
      // Nothing to do for this seat, so one frame passes and everything is looked at again.
      flow.Frames(1);
    }
    FAIL() << "the hand did not end";
  }

  // The result panel as the server ended the hand: its title, and the gold.
  static void CheckEnd(support::ClientFlow& flow, Seen& seen) {
    // Lets the result panel come up fully before its title is looked for.
    flow.Frames(130);
    const bool drawn = flow.CountVisible([](const engine::Node& node) {
      return node.PictureName() == "game/common/mahjong/GameEnd/TitleHuang.png";
    }) > 0;
    // Win and lose titles both mean that somebody won, so seen.wins counts hands won by any seat,
    // not just the local one.
    const bool won = flow.CountVisible([](const engine::Node& node) {
      return node.PictureName() == "game/common/mahjong/GameEnd/TitleWin.png" ||
             node.PictureName() == "game/common/mahjong/GameEnd/TitleLose.png";
    }) > 0;
    // The two must differ: a hand ends either drawn or won, and both or neither would be wrong.
    EXPECT_NE(drawn, won) << "one title";
    (won ? seen.wins : seen.drawn)++;
    EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), national_flow::kViews), national_flow::kViews);
  }
};

TEST_F(NationalFlow, HandsByTouchWithChatADroppedLinkChangingTableAndLeaving) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow);
  Seen seen;
  // What the hands together must have covered. Which offers come depends on the tiles, so play
  // goes on until all four have happened.
  const auto allSeen = [&seen] {
    return seen.claimsTaken > 0 && seen.claimsPassed > 0 && seen.dragDiscards > 0 && seen.wins > 0;
  };
  constexpr int kMostHands = 16;
  int hand = 0;
  for (; hand < kMostHands; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    if (hand == 2) {
      ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Wood/Chat.png"));
      flow.Frames(10);
      ASSERT_TRUE(flow.TapText(MJ::kNationalPhrases[2]));
      flow.Frames(5);
      EXPECT_GE(flow.CountVisible([](const engine::Node& node) { return node.Text() == MJ::kNationalPhrases[2]; }), 1);
    }
    // Pictures are taken in the first hand only, and the link is cut in the second only.
    PlayHand(flow, seen, hand == 0 ? "1365" : "", hand == 1);
    // A failed ASSERT inside PlayHand leaves just that function, so the test has to ask for it
    // before going on.
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
    CheckEnd(flow, seen);
    if (hand == 0) {
      EXPECT_FALSE(flow.Screenshot("gbmj_end_1365").empty());
    }
    // At least four hands are played, so that the cut, the table change and the chat have all had
    // their turn. Leaving by break keeps the result panel up for the return button below, and
    // keeps hand at the last one played: stopping at index 5 prints 6 hands.
    if ((hand >= 3 && allSeen()) || hand == kMostHands - 1) {
      break;
    }
    const bool change = hand == 1;
    const engine::Node* button = flow.host().FindByPicture(change ? "game/gbmj/result/button_huanzhuo.png"
                                                                  : "game/gbmj/result/button_kaishi.png");
    ASSERT_NE(button, nullptr);
    flow.host().Tap(support::ClientFlow::Centre(*button));
    // Before the next hand can start: the table is cleared, and changing table hides the seat winds.
    EXPECT_EQ(Game()->endPanel(), nullptr);
    // No frame has been stepped since the tap, so these checks see the cleared table itself and
    // not the next hand.
    for (int view = 0; view < national_flow::kViews; ++view) {
      EXPECT_TRUE(Game()->seat(view)->pushCards().empty());
      EXPECT_TRUE(Game()->seat(view)->operCards().empty());
      if (change) {
        EXPECT_FALSE(Game()->background()->seatWind(view)->IsVisible());
      }
    }
    flow.Frames(2);
    ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() >= 13; }, 900));
  }
  std::printf("hands %d: claims taken %d, passed %d, discards by tap %d, by drag %d, wins %d, drawn %d\n", hand + 1,
              seen.claimsTaken, seen.claimsPassed, seen.tapDiscards, seen.dragDiscards, seen.wins, seen.drawn);
  // Needed because the loop also ends at the sixteenth hand, whether or not everything was seen.
  EXPECT_TRUE(allSeen());

  ASSERT_TRUE(flow.TapPicture("game/gbmj/result/button_fanhui.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 600));
  support::ExpectNoMissingResource(flow);
}

// The link lost in the server's pause between the deal and the first turn, while the table still deals: the table
// comes back with the server's tiles and the wall (which only the restore shows, the deal being cut short), no seat
// lit and no clock running; then the pause ends and the banker's seat lights.
TEST_F(NationalFlow, ALinkLostInTheDealsPauseComesBackWithNoSeatLitAtBothShapes) {
  // Each shape gets its own client and server, gone before the next pair is built.
  for (const engine::Size shape : {engine::Size{1365, 768}, engine::Size{1024, 768}}) {
    support::ClientFlow flow(shape);
    SitDown(flow);
    ASSERT_NE(ServerGame(flow), nullptr);
    // SitDown returns as soon as 13 tiles are held, which should still be within the pause. These
    // asserts make sure that the cut falls where the test means it to.
    ASSERT_EQ(ServerGame(flow)->waiting(), NationalGame::Wait::kDeal);
    ASSERT_TRUE(Game()->dealing());
    DropLink(flow);
    // Looks the board up on every call, because the table from before the cut may not be the one
    // that comes back.
    const auto board = [] { return Game()->background()->board(); };
    ASSERT_TRUE(flow.WaitFor([&] { return Game() != nullptr && board()->m_pRemainLabel != nullptr; }, 600));
    flow.Frames(2);
    // Were the pause already over, a lit seat and a running clock would be right, and the checks
    // below would prove nothing.
    ASSERT_EQ(ServerGame(flow)->waiting(), NationalGame::Wait::kDeal) << "back within the pause";
    ExpectScreenMatchesServer(flow);
    // Counts the lights that exist and are visible: 0 in the pause, then 1 when the first turn
    // begins. A slot may be null, so that is checked first.
    const auto lit = [&board] {
      return std::count_if(board()->m_pLights.begin(), board()->m_pLights.end(),
                           [](const auto& light) { return light != nullptr && light->IsVisible(); });
    };
    EXPECT_EQ(lit(), 0) << "nobody is on turn";
    EXPECT_EQ(board()->m_fTimer, 0) << "no clock runs";
    for (int view = 0; view < national_flow::kViews; ++view) {
      EXPECT_EQ(Game()->seat(view)->readyMark(), nullptr) << "a hand under way shows no ready mark";
    }
    EXPECT_FALSE(flow.Screenshot("gbmj_pause_returned_" + std::to_string(static_cast<int>(shape.width))).empty());
    ASSERT_TRUE(flow.WaitFor([&] { return lit() == 1; }, 300)) << "the first turn lights its seat";
    flow.Frames(2);
    EXPECT_GT(board()->m_fTimer, 0);
    ExpectScreenMatchesServer(flow);
  }
}

// One hand with no cut at the narrower shape. It asks for no particular claims, since a single
// hand may not offer them.
TEST_F(NationalFlow, AHandOnTheSquareScreen) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  Seen seen;
  PlayHand(flow, seen, "1024", false);
  CheckEnd(flow, seen);
  EXPECT_FALSE(flow.Screenshot("gbmj_end_1024").empty());
  support::ExpectNoMissingResource(flow);
}

}  // namespace
