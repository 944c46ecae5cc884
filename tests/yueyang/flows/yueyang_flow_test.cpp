// Yueyang mahjong played through the whole client against the stand-in by touches: claims taken and passed, discards
// by tap and by drag, wins and drawn hands to the result sheet, with the screen compared with the server's hands,
// discards, wall and offers after every step; then continuing, changing table, chat, the link lost mid-hand (the
// restored table compared the same way) and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "engine/layout/widget.h"
#include "engine/scene/director.h"
#include "games/mahjong/view/hunan_phrases.h"
#include "games/yueyang/rules/fan_types.h"
#include "services/net_manage_interface.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/flow_lobby.h"
#include "yueyang/flows/yueyang_flow_steps.h"

namespace {

using standin::YueyangGame;
using Steps = yueyang_flow::Steps;

// What the hands showed, to check each part of a round came up.
struct Seen : hunan_flow::Seen {
  // Each finished hand raises one of the first three counts; restores rises only once a cut link
  // has brought the table back.
  int selfDrawnWins = 0;
  int discardWins = 0;
  int drawnGames = 0;
  int restores = 0;
};

// The helpers are static and return void, as the fatal ASSERT macros need. A fatal failure leaves
// only the helper it happens in, so the tests look at HasFatalFailure before going on.
class YueyangFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lobby maker is global to the app delegate, so TearDown clears it again and no later test
    // gets this lobby.
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<support::FlowLobby>(new support::FlowLobby()));
      return scene;
    });
    std::filesystem::create_directories(support::ScreenshotDir("yueyang"));
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  // Beside the tiles (Steps::ExpectScreenMatchesServer): the wall count shown is the server's, and while the
  // server waits on this chair with offers, the bar shows exactly those offers.
  static void ExpectTableMatchesServer(support::ClientFlow& flow) {
    Steps::ExpectScreenMatchesServer(flow);
    int chair = -1;
    YueyangGame* game = Steps::ServerGame(flow, &chair);
    ASSERT_NE(game, nullptr);
    YYMJ::GameTable* table = Steps::Game();
    if (table->background()->m_pRemainLabel != nullptr) {
      EXPECT_EQ(table->background()->m_pRemainLabel->String(), std::to_string(game->wall().size()));
    }
    // The offers belong to the chair the server waits on, so the bar and the right to discard are
    // compared only on this chair's turn.
    if (game->waitingChair() != chair) {
      return;
    }
    // Multisets ignore the order of the offers but still count duplicates: the same code and tile
    // offered twice must be shown twice.
    std::multiset<std::pair<int, int>> offered;
    for (const auto& offer : game->offers()) {
      // Code 0x8000 is left out on both sides, so it may be present on one and absent on the other
      // without failing the comparison.
      if (offer.code != 0x8000) {
        offered.insert({offer.code, offer.tile});
      }
    }
    const YYMJ::CPGButton* bar = Steps::LocalSeat().operBar();
    std::multiset<std::pair<int, int>> shown;
    // No bar counts as nothing shown, which matches only when the server has no offers besides
    // 0x8000.
    if (bar != nullptr) {
      for (const auto& offer : bar->m_vOffers) {
        if (offer.code != 0x8000) {
          shown.insert({offer.code, offer.tile});
        }
      }
    }
    EXPECT_EQ(shown, offered);
    EXPECT_EQ(Steps::LocalSeat().canDiscard(), game->waiting() == YueyangGame::Wait::kDiscard);
  }

  static void DropLink(support::ClientFlow& flow, Seen& seen) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    // The loss must be seen before the return is awaited; otherwise the next wait could pass at
    // once on the old login.
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    // Being logged in is not enough: the table must exist and hold the server's tiles. The null
    // check comes first because there may be no table yet while it is rebuilt.
    ASSERT_TRUE(flow.WaitFor([&] { return Steps::Game() != nullptr && Steps::Restored(flow); }, 600))
        << "back at the table with the server's tiles";
    flow.Frames(5);
    ++seen.restores;
  }

  // Plays the hand from wherever it is to the result panel. `drops` cuts the link that many times from the fourth
  // step on, at an offer or a discard, whichever comes.
  static void PlayHand(support::ClientFlow& flow, Seen& seen, const std::string& shots, int drops) {
    int answers = 0;
    int steps = 0;
    std::set<std::string> shot;
    // Takes one picture per phase and hand, such as yueyang/flow_deal_1365; an empty `shots` turns
    // pictures off.
    const auto shoot = [&](const std::string& phase) {
      if (!shots.empty() && shot.insert(phase).second) {
        flow.Frames(2);
        EXPECT_FALSE(flow.Screenshot("yueyang/flow_" + phase + "_" + shots).empty());
      }
    };
    // Each pass that goes on runs some frames, so the bound turns a stuck hand into the failure
    // below instead of an endless loop.
    for (int frame = 0; frame < 40000; ++frame) {
      // The table, server game and seat are fetched anew on each pass, because a restored link may
      // have replaced them.
      YYMJ::GameTable* table = Steps::Game();
      ASSERT_NE(table, nullptr);
      if (table->endPanel() != nullptr) {
        return;
      }
      int chair = -1;
      YueyangGame* game = Steps::ServerGame(flow, &chair);
      ASSERT_NE(game, nullptr);
      YYMJ::CMJPlayer0& local = Steps::LocalSeat();
      // While the auto button is up it is tapped away first, and the state is read again before
      // any move is made.
      if (local.autoButton() != nullptr) {
        flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
        flow.Frames(10);
        continue;
      }
      if (table->dealing()) {
        shoot("deal");
      }
      const bool waitingOnMe = game->waitingChair() == chair;
      // Both sides must agree before a move: the client shows the bar or allows a discard, and the
      // server waits on this chair for the same thing. Until then the loop runs one frame at a
      // time.
      const bool offer = local.operBar() != nullptr && waitingOnMe && game->waiting() == YueyangGame::Wait::kClaim;
      const bool discard =
          local.canDiscard() && waitingOnMe && game->waiting() == YueyangGame::Wait::kDiscard && !table->dealing();
      if (!offer && !discard) {
        flow.Frames(1);
        continue;
      }
      flow.Frames(2);
      ExpectTableMatchesServer(flow);
      // Only answered moves count as steps, so with `drops` 1 three moves are answered and the
      // fourth meets the cut. The cut move is not counted; it is taken up again on a later pass
      // from the restored table.
      if (drops > 0 && steps >= 3) {
        --drops;
        DropLink(flow, seen);
        ExpectTableMatchesServer(flow);
        continue;
      }
      ++steps;
      // The bar goes before the discard: with both open, as after an own draw, the offer is
      // answered first and the discard is left to a later pass.
      if (local.operBar() != nullptr) {
        // An offer: on a discard, or a kong or win of the own draw.
        shoot(discard ? "own_offer" : "offer");
        const auto wait = game->waiting();
        // Taken before the answer, so that a changed meld count afterwards shows that a meld was
        // made.
        const std::size_t before = game->melds(chair).size();
        Steps::AnswerBar(flow, seen, answers, false);
        // The bar closing or the server moving to another kind of wait is enough. The result is
        // not checked, since the next pass reads the state again.
        flow.WaitFor([&] { return Steps::LocalSeat().operBar() == nullptr || game->waiting() != wait; }, 90);
        flow.Frames(3);
        if (game->melds(chair).size() != before) {
          shoot("meld");
        }
        continue;
      }
      shoot("discard");
      const std::size_t before = game->discards(chair).size();
      Steps::DiscardByTouch(flow, seen, *game, chair);
      // Either sign will do: the pile changed size, or the turn has left this chair, which also
      // covers a tile that does not stay in the pile.
      ASSERT_TRUE(
          flow.WaitFor([&] { return game->discards(chair).size() != before || game->waitingChair() != chair; }, 90))
          << "the discard went";
      flow.Frames(2);
    }
    FAIL() << "the hand did not end";
  }

  // The result on screen is the server's: the winner, the hand types named in order and the big or small win.
  static void ExpectResultMatchesServer(support::ClientFlow& flow, Seen& seen) {
    YYMJ::GameEndPanel* panel = Steps::Game()->endPanel();
    ASSERT_NE(panel, nullptr);
    YueyangGame* game = Steps::ServerGame(flow);
    ASSERT_NE(game, nullptr);
    const YYMJ::YYMJGameEndData& data = panel->data();
    // A drawn hand has no winner's sheet, so the checks on winner, types and score below apply to
    // won hands alone.
    if (data.endKind == plovex::kYueyangEndDrawn) {
      ++seen.drawnGames;
      EXPECT_EQ(panel->sheet(), nullptr);
      return;
    }
    (data.endKind == plovex::kYueyangEndSelfDrawn ? seen.selfDrawnWins : seen.discardWins) += 1;
    // A self-drawn win names the winner as the discarder too; on a discard win the two views must
    // differ.
    EXPECT_EQ(data.endKind == plovex::kYueyangEndSelfDrawn, data.dianpaoView == data.winnerView);
    EXPECT_EQ(data.fanTypes, game->lastFanTypes());
    const auto find = [&](const std::string& name) { return engine::ui::FindWidget(panel->sheet(), name); };
    const std::vector<int>& types = game->lastFanTypes();
    // The labels are numbered from 1, so types[0] is read from paileixin1. At most nine are looked
    // up, even when the hand has more types.
    for (std::size_t j = 0; j < std::min<std::size_t>(types.size(), 9); ++j) {
      engine::ui::Widget* label = find("paileixin" + std::to_string(j + 1));
      ASSERT_NE(label, nullptr);
      EXPECT_TRUE(label->IsVisible());
      EXPECT_EQ(std::string(label->Text()), YYMJ::FanText(types[j], 1));
    }
    // Exactly one of the two marks shows. Types {2, 1} make a big win and read 10, while {2} alone
    // is small and reads 5.
    const bool big = YYMJ::IsBigWin(types);
    EXPECT_EQ(find("dadao")->IsVisible(), big);
    EXPECT_EQ(find("xiaodao")->IsVisible(), !big);
    EXPECT_EQ(std::string(find("difen")->Text()), big ? "10" : "5");
  }
};

TEST_F(YueyangFlow, HandsByTouchWithChatChangingTableADroppedLinkAndLeaving) {
  support::ClientFlow flow({1365, 768});
  Steps::SitDown(flow);
  Seen seen;
  // What the run must have met before it may stop. Choosers and drawn hands are counted for the
  // printout but not required.
  const auto allSeen = [&seen] {
    return seen.claimsTaken > 0 && seen.claimsPassed > 0 && seen.tapDiscards > 0 && seen.dragDiscards > 0 &&
           seen.selfDrawnWins + seen.discardWins > 0 && seen.restores >= 2;
  };
  constexpr int kMostHands = 16;
  int hand = 0;
  for (; hand < kMostHands; ++hand) {
    SCOPED_TRACE("hand " + std::to_string(hand));
    if (hand == 3) {
      hunan_flow::SayPhrase(flow, MJ::kHunanPhrases[2]);
      if (::testing::Test::HasFatalFailure()) {
        return;
      }
    }
    // Only the first hand is photographed, and hands 1 and 4 each lose the link once, which gives
    // the two restores that allSeen asks for.
    PlayHand(flow, seen, hand == 0 ? "1365" : "", hand == 1 || hand == 4 ? 1 : 0);
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
    flow.Frames(90);
    ExpectResultMatchesServer(flow, seen);
    // Every seat's gold moved with the result.
    Steps::ExpectGoldMatchesServer(flow);
    if (hand == 0) {
      EXPECT_FALSE(flow.Screenshot("yueyang/flow_end_1365").empty());
    }
    // Stops from hand 4 on once everything was seen, or at the cap. Breaking here leaves the
    // result open for the back button below and keeps `hand` at the last index, so hand + 1 is the
    // number played.
    if ((hand >= 4 && allSeen()) || hand == kMostHands - 1) {
      break;
    }
    if (hand == 2) {
      // Both names are passed because the hand may have ended won or drawn, and the two results
      // have different buttons.
      hunan_flow::TapEndButton(flow, yueyang_flow::kChangeTableButton, yueyang_flow::kDrawnChangeTable);
    } else {
      hunan_flow::TapEndButton(flow, yueyang_flow::kContinueButton, yueyang_flow::kDrawnContinue);
    }
    flow.Frames(2);
    // The old result, discards and melds must be gone before the new deal, or they would mix with
    // the next hand's tiles.
    EXPECT_EQ(Steps::Game()->endPanel(), nullptr);
    for (int view = 0; view < 4; ++view) {
      EXPECT_TRUE(Steps::Game()->seat(view)->pushCards().empty());
      EXPECT_TRUE(Steps::Game()->seat(view)->operCards().empty());
    }
    // The next hand starts only when a table is there and at least 13 tiles are in the local hand.
    ASSERT_TRUE(
        flow.WaitFor([] { return Steps::Game() != nullptr && Steps::LocalSeat().handCards().size() >= 13; }, 900));
  }
  std::printf(
      "hands %d: claims taken %d, passed %d, choosers %d, discards by tap %d, by drag %d, self-drawn wins %d, "
      "wins on a discard %d, drawn %d, restores %d\n",
      hand + 1, seen.claimsTaken, seen.claimsPassed, seen.choosers, seen.tapDiscards, seen.dragDiscards,
      seen.selfDrawnWins, seen.discardWins, seen.drawnGames, seen.restores);
  // Reaching the cap also ends the loop, so the coverage is checked once more here.
  EXPECT_TRUE(allSeen());

  // Leaving from the last result goes back to the lobby.
  hunan_flow::TapEndButton(flow, yueyang_flow::kBackButton, yueyang_flow::kDrawnBack);
  ASSERT_TRUE(flow.WaitFor([] { return Steps::Game() == nullptr; }, 600));
  support::ExpectNoMissingResource(flow);
}

TEST_F(YueyangFlow, ALinkLostInTheDealsPauseComesBackWithNoSeatLitAtBothShapes) {
  // Each shape gets its own client, which is gone before the next one starts. The width is cast to
  // int, so the names end in 1365 and 1024.
  for (const engine::Size shape : {engine::Size{1365, 768}, engine::Size{1024, 768}}) {
    support::ClientFlow flow(shape);
    Steps::SitDown(flow);
    Steps::ReturnInDealPause(flow, "yymj_pause_returned_" + std::to_string(static_cast<int>(shape.width)));
    if (::testing::Test::HasFatalFailure()) {
      return;
    }
  }
}

// One hand without drops or chat, played in the narrower shape to check the layout-bound touches
// and the result there.
TEST_F(YueyangFlow, AHandOnTheSquareScreen) {
  support::ClientFlow flow({1024, 768});
  Steps::SitDown(flow);
  Seen seen;
  PlayHand(flow, seen, "1024", 0);
  flow.Frames(90);
  ExpectResultMatchesServer(flow, seen);
  Steps::ExpectGoldMatchesServer(flow);
  EXPECT_FALSE(flow.Screenshot("yueyang/flow_end_1024").empty());
  support::ExpectNoMissingResource(flow);
}

}  // namespace
