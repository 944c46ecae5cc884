// Chinese chess played through the whole client against the stand-in by touches, in portrait: moves compared with
// the server's board, an illegal move refused, undo, draw and resign asked, the back key held off while a game
// runs, a step that runs out, the link lost and the game restored, chat, puzzles hosted from the list, a challenge
// with no puzzle waiting, and leaving back to landscape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/testing/test_host.h"
#include "games/xiangqi/rules/move_generator.h"
#include "games/xiangqi/rules/puzzles.h"
#include "games/xiangqi/view/chess_game.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/texts.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "standin/table.h"
#include "standin/xiangqi_game.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_find.h"
#include "support/flow_lobby.h"
#include "ui/phrase_chat_dlg.h"
#include "xiangqi/flows/xiangqi_flow_steps.h"

namespace {

using CCHESS::CChessGame;
using CCHESS::CChessPlayer0;
using standin::XiangqiGame;

using support::FindOnStage;
using support::FlowLobby;

using xiangqi_flow::Confirm;
using xiangqi_flow::EndShown;
using xiangqi_flow::Enter;
using xiangqi_flow::ExpectScreenMatchesServer;
using xiangqi_flow::Game;
using xiangqi_flow::Local;
using xiangqi_flow::LocalTurn;
using xiangqi_flow::PlayMove;
using xiangqi_flow::ServerGame;
using xiangqi_flow::StartNormalGame;

class XiangqiFlow : public ::testing::Test {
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
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    flow.Frames(10);
  }
};

TEST_F(XiangqiFlow, NormalGamesByTouchesWithUndoDrawResignTimeOutAndTheLinkLost) {
  support::ClientFlow flow({1024, 768});
  Enter(flow);
  EXPECT_LT(engine::Director::instance().WinSize().width, engine::Director::instance().WinSize().height)
      << "the table turns the screen to portrait";
  EXPECT_FALSE(flow.Screenshot("xq_menu_768x1024").empty());

  // The first game: moves, an illegal tap, undo agreed, a draw refused, chat, then resign.
  StartNormalGame(flow);
  flow.Frames(12);
  EXPECT_FALSE(flow.Screenshot("xq_begin_768x1024").empty());
  ASSERT_TRUE(flow.WaitFor([] { return Game()->ruleBanner() != nullptr; }, 120)) << "the rules open as the game begins";
  flow.Frames(2);
  EXPECT_FALSE(flow.Screenshot("xq_rules_banner_768x1024").empty());
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/PlayRule/btn_sure.png"));
  EXPECT_EQ(Game()->ruleBanner(), nullptr);
  int chair = -1;
  XiangqiGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  int turns = 0;
  bool undone = false;
  bool drawAsked = false;
  for (int frame = 0; frame < 20000 && !EndShown(); ++frame) {
    if (!LocalTurn(flow)) {
      flow.Frames(1);
      continue;
    }
    flow.Frames(12);
    ExpectScreenMatchesServer(flow);
    if (turns == 2 && !undone) {
      undone = true;
      ASSERT_TRUE(Local()->undoEnabled());
      const CCHESS::Board before = game->board();
      ASSERT_TRUE(flow.TapPicture("game/chinesechess/btn/huiqi.png"));
      EXPECT_FALSE(flow.Screenshot("xq_undo_ask_768x1024").empty());
      Confirm(flow);
      ASSERT_TRUE(flow.WaitFor([&] { return game->board() != before && Local()->canClick(); }, 200));
      ASSERT_TRUE(flow.WaitFor([&] { return LocalTurn(flow); }, 200));
      flow.Frames(20);
      ExpectScreenMatchesServer(flow);
      EXPECT_FALSE(Local()->undoEnabled()) << "nothing of ours to take back";
      EXPECT_TRUE(Game()->seat(1)->turn() == false);
      continue;
    }
    if (turns == 3 && !drawAsked) {
      drawAsked = true;
      ASSERT_TRUE(flow.TapPicture("game/chinesechess/btn/qiuhe.png"));
      Confirm(flow);
      ASSERT_TRUE(flow.WaitFor([] { return Game()->tipText() == "对手不同意您和棋!"; }, 120));
      EXPECT_FALSE(flow.Screenshot("xq_draw_refused_768x1024").empty());
      ASSERT_TRUE(flow.WaitFor([] { return Game()->tipBanner() == nullptr && Local()->canClick(); }, 120));
      ASSERT_TRUE(flow.TapPicture("game/chinesechess/tableBtn/chat.png"));
      flow.Frames(5);
      ASSERT_TRUE(flow.TapText(CCHESS::kPhrases[2]));
      flow.Frames(10);
      EXPECT_FALSE(flow.Screenshot("xq_chat_768x1024").empty());
      continue;
    }
    if (turns == 5) {
      flow.Back();
      flow.Frames(3);
      ASSERT_NE(Game()->notice(), nullptr) << "no leaving while the game runs";
      EXPECT_FALSE(flow.Screenshot("xq_no_leave_768x1024").empty());
      Confirm(flow);
      EXPECT_EQ(Game()->notice(), nullptr);
      ASSERT_TRUE(flow.TapPicture("game/chinesechess/btn/renshu.png"));
      Confirm(flow);
      ASSERT_TRUE(flow.WaitFor(EndShown, 120));
      // The loss shows the gold it cost: the room's base.
      const standin::Table* table = support::LocalTable(flow);
      ASSERT_NE(table, nullptr);
      EXPECT_TRUE(engine::ui::FindWidget(Game()->endPanel()->layout(), "jian")->IsVisible());
      EXPECT_EQ(engine::ui::FindWidget(Game()->endPanel()->layout(), "lostNums")->Text(),
                std::to_string(table->baseGold()));
      break;
    }
    PlayMove(flow, turns, turns == 0);
    ++turns;
    if (turns == 1) {
      flow.Frames(40);
      EXPECT_FALSE(flow.Screenshot("xq_playing_768x1024").empty());
    }
  }
  ASSERT_TRUE(EndShown());
  flow.Frames(10);
  EXPECT_FALSE(flow.Screenshot("xq_end_lost_768x1024").empty());

  // The second game: the link drops mid-game and the game comes back; then the step runs out.
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/end/btn_again.png"));
  ASSERT_TRUE(flow.WaitFor([&] { return Game()->gameStarted() && Local()->StonesInUse() == 32; }, 900));
  for (int moves = 0; moves < 2;) {
    ASSERT_TRUE(flow.WaitFor([&] { return LocalTurn(flow); }, 600));
    flow.Frames(12);
    PlayMove(flow, moves, false);
    ++moves;
  }
  DropLink(flow);
  ASSERT_TRUE(flow.WaitFor([&] { return Local() != nullptr && Local()->StonesInUse() == 32; }, 600));
  ASSERT_TRUE(flow.WaitFor([&] { return LocalTurn(flow); }, 600));
  flow.Frames(12);
  ExpectScreenMatchesServer(flow);
  EXPECT_TRUE(Game()->gameRunning());
  EXPECT_FALSE(flow.Screenshot("xq_restored_768x1024").empty());
  PlayMove(flow, 1, false);
  ASSERT_TRUE(flow.WaitFor([&] { return LocalTurn(flow); }, 600));
  // Our step runs out: the clock shows its last seconds, then the server ends the game while a resign still waits
  // for its confirmation. The end takes the confirmation away, and until the result shows nothing below it moves.
  ASSERT_TRUE(flow.WaitFor([] { return Local()->clockShown(); }, 1200));
  flow.Frames(30);
  EXPECT_FALSE(flow.Screenshot("xq_step_clock_768x1024").empty());
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/btn/renshu.png"));
  flow.Frames(2);
  ASSERT_NE(Local()->openDialog(), nullptr);
  EXPECT_FALSE(flow.Screenshot("xq_resign_ask_768x1024").empty());
  const engine::Vec2 sure =
      support::ClientFlow::Centre(*flow.host().FindByPicture("game/chinesechess/PublicRequire/btn_sure.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game()->endPanel() != nullptr; }, 1200)) << "lost on time";
  EXPECT_EQ(Local()->openDialog(), nullptr);
  flow.host().Tap(sure);
  flow.Frames(2);
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/btn/renshu.png")) << "the bar is still drawn";
  flow.Frames(2);
  EXPECT_EQ(Local()->openDialog(), nullptr) << "the hidden result panel holds the touch";
  EXPECT_FALSE(EndShown());
  ASSERT_TRUE(flow.WaitFor(EndShown, 120));

  // Back to the menu and out: the screen turns back to landscape.
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/end/btn_back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game()->startMenu() != nullptr; }, 60));
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/GameStart/btn_back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
  flow.Frames(5);
  EXPECT_GT(engine::Director::instance().WinSize().width, engine::Director::instance().WinSize().height);
  support::ExpectNoMissingResource(flow);
}

TEST_F(XiangqiFlow, APuzzleHostedFromTheListOnTheTallScreen) {
  {
    // The drawing surface keeps the height the shared window first opened with: open it tall enough for the
    // portrait frame before the landscape client starts.
    engine::testing::TestHost tall({768, 1024}, true);
  }
  support::ClientFlow flow({1365, 768});
  Enter(flow);
  EXPECT_FALSE(flow.Screenshot("xq_menu_768x1365").empty());
  // A challenge finds no hosted puzzle waiting: the notice leads back to the menu.
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/GameStart/btn_crack.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game()->noPuzzleNotice() != nullptr; }, 300));
  flow.Frames(5);
  EXPECT_FALSE(flow.Screenshot("xq_no_puzzle_768x1365").empty());
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/PublicRequire/btn_sure.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game()->startMenu() != nullptr; }, 30));
  EXPECT_EQ(Game()->mode(), CChessGame::kModeMenu);
  flow.Frames(5);
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/GameStart/btn_loading.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game()->crackList() != nullptr; }, 30));
  flow.Frames(5);
  EXPECT_FALSE(flow.Screenshot("xq_puzzles_768x1365").empty());
  // A drag that scrolls the list, lifted on a card, starts nothing.
  const engine::Vec2 card = support::ClientFlow::Centre(*Game()->crackList()->tableView());
  flow.host().TouchDown(card);
  for (int step = 1; step <= 6; ++step) {
    flow.host().TouchMove({card.x, card.y + 30.0f * step});
    flow.Frames(1);
  }
  flow.host().TouchUp({card.x, card.y + 180});
  flow.Frames(5);
  ASSERT_NE(Game()->crackList(), nullptr);
  EXPECT_EQ(Game()->mode(), CChessGame::kModeCrackList);
  // Back at the top, a tap on the third card hosts puzzle 3.
  Game()->crackList()->tableView()->SetContentOffset({0, Game()->crackList()->tableView()->MinContainerOffset().y});
  flow.Frames(2);
  ASSERT_TRUE(flow.TapText(std::string("03:") + std::string(CCHESS::NameOfIndex(3))));
  ASSERT_TRUE(
      flow.WaitFor([] { return Game()->mode() == CChessGame::kModeHost && Game()->crackList() == nullptr; }, 30));
  EXPECT_EQ(Game()->boardIndex(), 3);
  // The host waits for the challenger's choice; the robot leaves red, the winning side, to the host.
  ASSERT_TRUE(flow.WaitFor([] { return Game()->tipText() == "等待对手选择!"; }, 900));
  flow.Frames(2);
  EXPECT_FALSE(flow.Screenshot("xq_puzzle_wait_768x1365").empty());
  ASSERT_TRUE(flow.WaitFor([&] { return Game()->gameStarted(); }, 300));
  XiangqiGame* game = ServerGame(flow);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->boardIndex(), 3);
  EXPECT_TRUE(Local()->GetIsRed());
  flow.Frames(150);
  EXPECT_FALSE(flow.Screenshot("xq_puzzle_768x1365").empty());
  // Red forces the win within two moves: played to the mate by touches.
  for (int moves = 0; moves < 4 && !EndShown();) {
    if (!LocalTurn(flow)) {
      ASSERT_TRUE(flow.WaitFor([&] { return LocalTurn(flow) || EndShown(); }, 600));
      continue;
    }
    flow.Frames(12);
    ExpectScreenMatchesServer(flow);
    if (moves == 0) {
      // A draw asked and thought better of: the confirmation, then its cancel button.
      ASSERT_TRUE(flow.TapPicture("game/chinesechess/btn/qiuhe.png"));
      flow.Frames(2);
      EXPECT_FALSE(flow.Screenshot("xq_draw_ask_768x1365").empty());
      ASSERT_TRUE(flow.TapPicture("game/chinesechess/PublicRequire/btn_cancel.png"));
      flow.Frames(2);
      EXPECT_EQ(Local()->openDialog(), nullptr);
      ASSERT_TRUE(Local()->canClick());
    }
    PlayMove(flow, moves, false, true);
    ++moves;
  }
  ASSERT_TRUE(flow.WaitFor(EndShown, 300)) << "mated";
  EXPECT_EQ(game->phase(), XiangqiGame::Phase::kIdle);
  ASSERT_NE(Game()->endPanel(), nullptr);
  EXPECT_TRUE(engine::ui::FindWidget(Game()->endPanel()->layout(), "win")->IsVisible());
  ASSERT_TRUE(EndShown());
  flow.Frames(10);
  EXPECT_FALSE(flow.Screenshot("xq_puzzle_end_768x1365").empty());
  // Again: the same puzzle is hosted once more.
  const int games = game->games();
  ASSERT_TRUE(flow.TapPicture("game/chinesechess/end/btn_again.png"));
  EXPECT_FALSE(Local()->GetIsRed()) << "the last game's colour is reset";
  ASSERT_TRUE(flow.WaitFor(
      [&] { return game->games() > games && game->phase() == XiangqiGame::Phase::kPlaying && Local()->GetIsRed(); },
      900));
  flow.Frames(12);
  EXPECT_EQ(game->boardIndex(), 3);
  ExpectScreenMatchesServer(flow);
  support::ExpectNoMissingResource(flow);
}

}  // namespace
