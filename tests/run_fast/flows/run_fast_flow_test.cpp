// Run-fast played through the whole client against the stand-in by touches: the opening three of spades, taps,
// slides, drags and hints, the pass the client makes when nothing beats, the screen compared with the server's hands
// and gold after every step, the end panel, continuing, changing table and the link lost in the middle of a hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "games/run_fast/view/run_game.h"
#include "games/run_fast/view/run_player0.h"
#include "games/run_fast/view/shared_tip_help.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/run_fast_game.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "support/flow_lobby.h"

namespace {

using PaoDeKuai::CHuNanRunGame;
using PaoDeKuai::CHuNanRunPlayer0;
using standin::RunFastGame;

CHuNanRunGame* Game() {
  return support::FindOnStage<CHuNanRunGame>();
}
CHuNanRunPlayer0& Local() {
  return static_cast<CHuNanRunPlayer0&>(*Game()->seat(0));
}
RunFastGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<RunFastGame>(flow, chair);
}

// The client's screen holds what the server holds: the local hand card for card, each opponent's count and every
// seat's gold.
void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  RunFastGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  std::multiset<int> screen;
  for (const auto& card : Local().handCards()) {
    screen.insert(card->card());
  }
  for (const auto& card : Local().caughtCards()) {
    screen.insert(card->card());
  }
  const PaoDeKuai::Cards& held = game->hand(chair);
  EXPECT_EQ(screen, std::multiset<int>(held.begin(), held.end()));
  for (int view = 1; view < 3; ++view) {
    const int opponent = Game()->seat(view)->GetChairId();
    ASSERT_GE(opponent, 0);
    EXPECT_EQ(Game()->seat(view)->cardCount(), static_cast<int>(game->hand(opponent).size())) << view;
    const bool lastCard = game->hand(opponent).size() == 1;
    if (lastCard && Game()->seat(view)->cardCountLabel() != nullptr) {
      EXPECT_TRUE(Game()->seat(view)->cardCountLabel()->IsVisible()) << "the last card shows its count";
    }
  }
  EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 3), 3);
}

std::string Shot(const std::string& name) {
  std::filesystem::create_directories(support::ScreenshotDir("run_fast"));
  return "run_fast/" + name;
}

class RunFastFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<support::FlowLobby>(new support::FlowLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  static void SitDown(support::ClientFlow& flow) {
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = plovex::kPidRunFast;
    enter.grade = 1;
    INetManage::shareNetMgr()->SendToLobby(enter);
    ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() == 16; }, 600));
  }

  static void DropLink(support::ClientFlow& flow) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(10);
  }

  // A point on the uncovered part of a hand card.
  static engine::Vec2 CardPoint(std::size_t i) { return Local().handCards()[i]->ConvertToWorldSpace({10, 40}); }

  // The touches of one turn: the opening rule first refused then kept, a drag, a slide, a tap or a hint.
  static void PlayTurn(support::ClientFlow& flow, int turn) {
    CHuNanRunPlayer0& local = Local();
    const auto& hand = local.handCards();
    int chair = -1;
    RunFastGame* game = ServerGame(flow, &chair);
    ASSERT_NE(game, nullptr);
    const std::size_t before = game->hand(chair).size();
    const std::size_t last = hand.size() - 1;
    if (local.isFirstHandRule()) {
      const auto spade = std::find_if(hand.begin(), hand.end(),
                                      [](const auto& card) { return card->card() == PaoDeKuai::kThreeOfSpades; });
      ASSERT_NE(spade, hand.end());
      const std::size_t at = static_cast<std::size_t>(spade - hand.begin());
      if (at != last) {
        // Leading without the three of spades sends nothing.
        flow.host().Tap(CardPoint(last));
        flow.Frames(1);
        ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_push_btn.png"));
        flow.Frames(10);
        EXPECT_EQ(game->hand(chair).size(), before);
        flow.host().Tap(CardPoint(last));
      }
      flow.host().Tap(CardPoint(at));
      flow.Frames(1);
      EXPECT_EQ(local.GetSelectCardBytes(), PaoDeKuai::Cards{PaoDeKuai::kThreeOfSpades});
      ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_push_btn.png"));
    } else if (local.isFreeLead()) {
      const engine::Vec2 lowest = CardPoint(last);
      if (turn % 2 == 0) {
        // Drag the lowest card above the line.
        flow.host().TouchDown(lowest);
        flow.host().TouchMove({lowest.x, 260});
        flow.host().TouchMove({lowest.x, 330});
        flow.host().TouchUp({lowest.x, 330});
      } else {
        // A slide over two cards toggles both; sliding back clears them; then the lowest goes by tap.
        if (hand.size() >= 2) {
          for (int pass = 0; pass < 2; ++pass) {
            flow.host().TouchDown(CardPoint(last - 1));
            flow.host().TouchMove(lowest);
            flow.host().TouchUp(lowest);
            EXPECT_EQ(local.GetSelectCardBytes().size(), pass == 0 ? 2u : 0u);
          }
        }
        flow.host().Tap(lowest);
        flow.Frames(1);
        ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_push_btn.png"));
      }
    } else {
      // A single too low to beat sends nothing; the hint finds an answer.
      if (!PaoDeKuai::SharedTipHelp().CheckWithCard({hand.back()->card()})) {
        flow.host().Tap(CardPoint(last));
        flow.Frames(1);
        ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_push_btn.png"));
        flow.Frames(10);
        EXPECT_EQ(game->hand(chair).size(), before);
        EXPECT_EQ(game->turn(), chair);
        flow.host().Tap(CardPoint(last));
      }
      ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_tip_btn.png"));
      ASSERT_FALSE(local.GetSelectCardBytes().empty());
      ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_push_btn.png"));
    }
    ASSERT_TRUE(
        flow.WaitFor([&] { return game->turn() != chair || game->phase() != RunFastGame::Phase::kPlaying; }, 60))
        << "the turn went on";
  }

  // Plays one hand from the deal to the end panel; `drops` cuts the link once in the middle of the hand.
  void PlayHand(support::ClientFlow& flow, const std::string& shots, bool drops) {
    bool shotPlaying = false;
    bool shotPass = false;
    bool dropped = !drops;
    int turns = 0;
    if (!shots.empty()) {
      flow.Frames(5);
      EXPECT_FALSE(flow.Screenshot(Shot("deal_" + shots)).empty());
    }
    for (int frame = 0; frame < 30000; ++frame) {
      CHuNanRunGame* table = Game();
      ASSERT_NE(table, nullptr);
      if (table->endPanel() != nullptr && table->endPanel()->IsVisible()) {
        return;
      }
      CHuNanRunPlayer0& local = Local();
      if (local.autoButton() != nullptr && local.autoButton()->IsVisibleOnScreen()) {
        flow.host().Tap(support::ClientFlow::Centre(*local.autoButton()));
        flow.Frames(20);
        continue;
      }
      int chair = -1;
      RunFastGame* game = ServerGame(flow, &chair);
      const bool serverTurn = game != nullptr && game->phase() == RunFastGame::Phase::kPlaying && game->turn() == chair;
      if (serverTurn && local.isPassPending()) {
        // Nothing beats the play: the bar is gone and the client passes by itself.
        EXPECT_FALSE(local.pushBar()->IsVisible());
        if (!shotPass && !shots.empty()) {
          shotPass = true;
          flow.Frames(14);
          EXPECT_FALSE(flow.Screenshot(Shot("nobig_" + shots)).empty());
        }
        ASSERT_TRUE(flow.WaitFor([&] { return game->turn() != chair; }, 60)) << "the client passed";
        continue;
      }
      if (serverTurn && local.isMyTurn() && local.pushBar() != nullptr && local.pushBar()->IsVisible()) {
        flow.Frames(2);
        ExpectScreenMatchesServer(flow);
        if (!shotPlaying && !shots.empty() &&
            table->seat(1)->pushCards().size() + table->seat(2)->pushCards().size() > 0) {
          shotPlaying = true;
          EXPECT_FALSE(flow.Screenshot(Shot("playing_" + shots)).empty());
        }
        if (!dropped && turns >= 2) {
          dropped = true;
          DropLink(flow);
          ASSERT_TRUE(flow.WaitFor([&] { return Local().handCards().size() == game->hand(chair).size(); }, 300));
          flow.Frames(5);
          ExpectScreenMatchesServer(flow);
          if (!shots.empty()) {
            EXPECT_FALSE(flow.Screenshot(Shot("reconnected_" + shots)).empty());
          }
          continue;
        }
        PlayTurn(flow, turns++);
        flow.Frames(1);
        ExpectScreenMatchesServer(flow);
        continue;
      }
      flow.Frames(1);
    }
    int chair = -1;
    RunFastGame* game = ServerGame(flow, &chair);
    FAIL() << "the hand did not end: phase " << (game ? static_cast<int>(game->phase()) : -1) << " turn "
           << (game ? game->turn() : -1) << " chair " << chair << " hand " << Local().handCards().size() << " myTurn "
           << Local().isMyTurn() << " bar " << (Local().pushBar() != nullptr) << " visible "
           << (Local().pushBar() && Local().pushBar()->IsVisible()) << " pending " << Local().isPassPending()
           << " lead " << Local().isFreeLead() << "/" << game->freeLead() << " last " << game->lastPlay().size()
           << " tips " << PaoDeKuai::SharedTipHelp().tips().size() << " type " << PaoDeKuai::SharedTipHelp().pushType()
           << " server " << RunFastGame::ChoosePlay(game->hand(chair), game->lastPlay(), game->freeLead()).size();
  }

  void PlayHands(engine::Size window, const std::string& shape) {
    support::ClientFlow flow(window);
    SitDown(flow);
    if (HasFatalFailure()) {
      return;
    }
    for (int hand = 0; hand < 3; ++hand) {
      PlayHand(flow, hand == 0 ? shape : "", hand == 0);
      if (HasFatalFailure()) {
        return;
      }
      flow.Frames(40);
      EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 3), 3);
      if (hand == 0) {
        EXPECT_FALSE(flow.Screenshot(Shot("end_" + shape)).empty());
      }
      if (hand < 2) {
        // Continue starts clean and a fresh deal of sixteen follows.
        ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/gameEnd/startBtn.png"));
        EXPECT_EQ(Game()->endPanel(), nullptr);
        for (int view = 0; view < 3; ++view) {
          EXPECT_TRUE(Game()->seat(view)->pushCards().empty());
        }
        ASSERT_TRUE(flow.WaitFor([] { return Local().handCards().size() == 16; }, 300));
      } else {
        // Another table, and a hand dealt there.
        ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/gameEnd/changeBtn.png"));
        ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() == 16; }, 600));
        ExpectScreenMatchesServer(flow);
      }
    }
    support::ExpectNoMissingResource(flow);
  }
};

TEST_F(RunFastFlow, HandsByTouchesWithTheLinkLostTheEndPanelAndAnotherTable) {
  PlayHands({1365, 768}, "1365");
}

TEST_F(RunFastFlow, HandsOnTheSquareScreen) {
  PlayHands({1024, 768}, "1024");
}

}  // namespace
