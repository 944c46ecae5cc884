// Run-fast played through the whole client against the stand-in by touches: the opening three of spades, taps,
// slides, drags and hints, the pass the client makes when nothing beats, the screen compared with the server's hands
// and gold after every step, the end panel, continuing, changing table, the link lost in the middle of a hand, and
// auto-play on and off within a turn and at a hand's end.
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
#include "games/run_fast/view/texts.h"
#include "protocol/lobby.h"
#include "run_fast/flows/run_fast_flow_steps.h"
#include "services/net_manage_interface.h"
#include "standin/run_fast_game.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "support/flow_lobby.h"
#include "support/shedding_auto_play.h"
#include "ui/game_rule_panel.h"
#include "ui/text_chat_bubble.h"

namespace {

using PaoDeKuai::CHuNanRunGame;
using PaoDeKuai::CHuNanRunPlayer0;
using standin::RunFastGame;

using run_fast_flow::ExpectScreenMatchesServer;
using run_fast_flow::Game;
using run_fast_flow::Local;
using run_fast_flow::PlayTurn;
using run_fast_flow::ServerGame;
using run_fast_flow::SitDown;

std::string Shot(const std::string& name) {
  std::filesystem::create_directories(support::ScreenshotDir("run_fast"));
  return "run_fast/" + name;
}

// The run-fast table as the auto-play flow plays it.
struct RunTable {
  static constexpr char kCover[] = "game/hunanpaodekuai/btn/auto.png";
  static constexpr char kContinue[] = "game/hunanpaodekuai/gameEnd/startBtn.png";

  static PaoDeKuai::CHuNanRunGame* Game() { return run_fast_flow::Game(); }
  static PaoDeKuai::CHuNanRunPlayer0& Local() { return run_fast_flow::Local(); }
  static RunFastGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
    return run_fast_flow::ServerGame(flow, chair);
  }
  static bool Playing(const RunFastGame& game) { return game.phase() == RunFastGame::Phase::kPlaying; }
  static void SitDown(support::ClientFlow& flow) { run_fast_flow::SitDown(flow); }
  static void PlayTurn(support::ClientFlow& flow, int turn) { run_fast_flow::PlayTurn(flow, turn); }
  static void ExpectScreenMatchesServer(support::ClientFlow& flow) { run_fast_flow::ExpectScreenMatchesServer(flow); }
  // Run-fast offers nothing outside the turns.
  static void AnswerOffers(support::ClientFlow&) {}
};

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

  static void DropLink(support::ClientFlow& flow) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(10);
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
        // The play reaches the screen once the server's notice has come.
        ASSERT_TRUE(flow.WaitFor([&] { return Local().handCards().size() == game->hand(chair).size(); }, 90));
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
    // The rules panel opens over the table and the back key closes it; a quick phrase comes back as a bubble at the
    // local seat.
    ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Wood/Help.png"));
    flow.Frames(10);
    ASSERT_NE(support::FindOnStage<ui::CGameRulePanel>(), nullptr);
    EXPECT_FALSE(flow.Screenshot(Shot("rules_" + shape)).empty());
    flow.host().Back();
    flow.Frames(10);
    EXPECT_EQ(support::FindOnStage<ui::CGameRulePanel>(), nullptr);
    ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Wood/Chat.png"));
    flow.Frames(5);
    EXPECT_FALSE(flow.Screenshot(Shot("phrases_" + shape)).empty());
    ASSERT_TRUE(flow.TapText(PaoDeKuai::kPhrases[2]));
    ASSERT_TRUE(flow.WaitFor([] { return support::FindOnStage<ui::CTextChatBubble>() != nullptr; }, 120));
    EXPECT_FALSE(flow.Screenshot(Shot("chat_" + shape)).empty());
    // The hand at the new table is played out, and the end panel's back button leaves for the lobby.
    PlayHand(flow, "", false);
    ASSERT_FALSE(HasFatalFailure());
    flow.Frames(40);
    ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/gameEnd/backBtn.png"));
    ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
    support::ExpectNoMissingResource(flow);
  }
};

TEST_F(RunFastFlow, HandsByTouchesWithTheLinkLostTheEndPanelAndAnotherTable) {
  PlayHands({1365, 768}, "1365");
}

TEST_F(RunFastFlow, HandsOnTheSquareScreen) {
  PlayHands({1024, 768}, "1024");
}

// Auto-play at each window shape.
class RunFastShapeFlow : public RunFastFlow, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(RunFastShapeFlow, AutoPlayOnAndOffInTheTurnAReconnectAndAHandEndedUnderIt) {
  std::filesystem::create_directories(support::ScreenshotDir("run_fast"));
  support::ClientFlow flow(GetParam());
  support::SheddingAutoPlay<RunTable>(flow, "run_fast/" + std::to_string(static_cast<int>(GetParam().width)) + "_")
      .Run();
  support::ExpectNoMissingResource(flow);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RunFastShapeFlow, ::testing::Values(engine::Size{1365, 768}, engine::Size{1024, 768}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.width)); });

}  // namespace
