// Army chess played through the whole client against the stand-in by touches, in portrait: the layout declared
// ready, moves and marks, chat, a refused and an agreed draw, a time-out, giving up, playing again and changing
// table until both chairs have played, the link lost mid-game, a ready tapped at once after changing table, and
// leaving for the lobby in landscape. After every move and after the reconnection the board on the screen is compared
// with the server's.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "army_chess/flows/army_chess_flow_steps.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/army_chess/rules/game_logic.h"
#include "games/army_chess/view/game_table.h"
#include "games/army_chess/view/my_dialog_base.h"
#include "games/army_chess/view/res.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/army_chess_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"

namespace {

using Kardombel::Chessboard;
using Kardombel::GameLogic;
using Kardombel::GameTable;
using Kardombel::SMALL_POINT;
using standin::ArmyChessGame;

using support::FindOnStage;
using support::FlowLobby;

using army_chess_flow::Board;
using army_chess_flow::ExpectBoardMatchesServer;
using army_chess_flow::Mode;
using army_chess_flow::P;
using army_chess_flow::PlayOwnMove;
using army_chess_flow::ReadyAndBegin;
using army_chess_flow::ServerGame;
using army_chess_flow::Settled;
using army_chess_flow::Table;
using army_chess_flow::TapCell;

class ArmyChessFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  void TearDown() override {
    listener_.Unlink();
    AppDelegate::SetLobbySceneMaker(nullptr);
  }

  void EnterRoom(support::ClientFlow& flow) {
    services::Listen<Kardombel::MSG_KDB_MOVE_NOTIFY>(
        &listener_, [this](Kardombel::MSG_KDB_MOVE_NOTIFY& move) { results_.insert(move.result); }, -1);
    army_chess_flow::EnterRoom(flow);
  }

  // Plays until the game ends or `moves` own moves are made, comparing the board whenever both sides are idle.
  // Returns true when the game ended.
  bool PlayMoves(support::ClientFlow& flow, int moves) {
    for (int frame = 0; frame < 40000 && moves > 0; ++frame) {
      if (Mode() == Chessboard::kModeEnded) {
        return true;
      }
      if (Mode() == Chessboard::kModeOwnTurn && Settled()) {
        flow.Frames(2);
        ExpectBoardMatchesServer(flow);
        if (::testing::Test::HasFailure()) {
          return false;
        }
        if (!PlayOwnMove(flow, random_)) {
          return Mode() == Chessboard::kModeEnded;
        }
        --moves;
        continue;
      }
      if (Mode() == Chessboard::kModeOpponentTurn && !marked_ && Settled()) {
        MarkAnEnemy(flow);
      }
      flow.Frames(1);
    }
    return Mode() == Chessboard::kModeEnded;
  }

  // In the opponent's turn a touch on an enemy piece opens the marker, and an item pins its mark.
  void MarkAnEnemy(support::ClientFlow& flow) {
    for (int y = Kardombel::kRows - 1; y >= 0; --y) {
      for (int x = 0; x < Kardombel::kColumns; ++x) {
        Kardombel::Chess* enemy = Board()->getChess(P(x, y));
        if (enemy == nullptr || enemy->side() != 1) {
          continue;
        }
        TapCell(flow, P(x, y));
        ASSERT_NE(Kardombel::MyDialogBase::registered(Kardombel::kDialogMarker), nullptr);
        ASSERT_TRUE(flow.TapPicture("game/kardombel/mark/s_3.png"));
        EXPECT_EQ(enemy->mark(), 3);
        marked_ = true;
        return;
      }
    }
  }

  static void WaitForResult(support::ClientFlow& flow, const char* title) {
    ASSERT_TRUE(flow.WaitFor(
        [title] {
          return Kardombel::MyDialogBase::registered(Kardombel::kDialogResult) != nullptr && FindPicture(title);
        },
        600))
        << title;
    flow.Frames(30);
  }

  static bool FindPicture(const std::string& name) {
    std::function<bool(engine::Node*)> walk = [&](engine::Node* node) {
      if (node->PictureName() == name && node->IsVisibleOnScreen()) {
        return true;
      }
      for (const auto& child : node->Children()) {
        if (walk(child.get())) {
          return true;
        }
      }
      return false;
    };
    engine::Scene* scene = engine::Director::instance().RunningScene();
    return scene != nullptr && walk(scene);
  }

  static void DropLink(support::ClientFlow& flow) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
  }

  void Shot(support::ClientFlow& flow, const std::string& name) {
    flow.Frames(3);
    EXPECT_FALSE(flow.Screenshot("army_flow_" + name + "_" + size_).empty()) << name;
  }

  // One size a test: a client's frame is the process's own.
  void ReadyRightAfterChangingTable(engine::Size size) {
    support::ClientFlow flow(size);
    size_ = std::to_string(static_cast<int>(size.width)) + "x" + std::to_string(static_cast<int>(size.height));
    SCOPED_TRACE(size_);
    EnterRoom(flow);
    ReadyAndBegin(flow);
    ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
    ASSERT_TRUE(flow.TapPicture("game/kardombel/button/giveup.png"));
    flow.Frames(3);
    ASSERT_TRUE(flow.TapPicture("game/kardombel/ui/ok.png"));
    WaitForResult(flow, "game/kardombel/result/title_loss.png");
    const standin::User* user = flow.server().FindUser(IUser::shareLocalUser()->getId());
    ASSERT_NE(user, nullptr);
    const standin::Table* old = flow.server().FindTable({user->domainId, user->sceneId, user->tableId});
    ASSERT_NE(old, nullptr);
    const long long oldSerial = old->serial();

    // Both taps within one frame, so that no reply can come between them.
    const engine::Node* change = flow.host().FindByPicture("game/kardombel/result/bt_peizhuo.png");
    ASSERT_NE(change, nullptr);
    flow.host().Tap(support::ClientFlow::Centre(*change));
    ASSERT_EQ(Mode(), Chessboard::kModeLayout);
    ASSERT_NE(IUser::shareLocalUser()->getTableId(), 0) << "the leave is not answered yet";
    EXPECT_FALSE(flow.Screenshot("army_flow_change_table_" + size_).empty());
    const engine::Node* ready = flow.host().FindByPicture("game/kardombel/button/ready.png");
    ASSERT_NE(ready, nullptr);
    flow.host().Tap(support::ClientFlow::Centre(*ready));
    ASSERT_EQ(Mode(), Chessboard::kModeLayoutReady);

    ASSERT_TRUE(
        flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn || Mode() == Chessboard::kModeOpponentTurn; }, 900))
        << "the game at the next table never began";
    const standin::Table* now = flow.server().FindTable({user->domainId, user->sceneId, user->tableId});
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now->serial(), oldSerial) << "still at the table that was left";
    EXPECT_TRUE(now->playing());
    EXPECT_EQ(IUser::shareLocalUser()->getTableId(), user->tableId);
    EXPECT_EQ(Table()->localChair(), now->ChairOf(user->id));
    flow.Frames(3);
    ExpectBoardMatchesServer(flow);
    support::ExpectNoMissingResource(flow);
  }

  Tavik::EventDispatcher::WeakHost listener_;
  std::set<int> results_;
  std::mt19937 random_{2026};
  bool marked_ = false;
  std::string size_;
};

TEST_F(ArmyChessFlow, GamesFromBothChairsByTouchesWithDrawsGivingUpTimeOutsAndALostLink) {
  support::ClientFlow flow({768, 1365});
  size_ = "768x1365";
  EnterRoom(flow);
  EXPECT_LT(engine::Director::instance().FrameSize().width, engine::Director::instance().FrameSize().height);
  Shot(flow, "layout");
  // The layout goes into a slot by the save button and comes back by the load button after a swap.
  const Kardombel::Layout laidOut = Board()->Layout_getData();
  ASSERT_TRUE(flow.TapPicture("game/kardombel/button/save.png"));
  flow.Frames(3);
  Shot(flow, "layout_save");
  ASSERT_TRUE(flow.TapPicture("game/kardombel/layout/panel.png"));
  flow.Frames(3);
  EXPECT_EQ(Kardombel::MyDialogBase::registered(Kardombel::kDialogLayoutShop), nullptr);
  Kardombel::Layout swapped = laidOut;
  std::size_t other = 1;
  while (other < swapped.size() && swapped[other] == swapped[0]) {
    ++other;
  }
  ASSERT_LT(other, swapped.size());
  std::swap(swapped[0], swapped[other]);
  Board()->Layout_putData(0, swapped);
  ASSERT_NE(Board()->Layout_getData(), laidOut);
  ASSERT_TRUE(flow.TapPicture("game/kardombel/button/load.png"));
  flow.Frames(3);
  ASSERT_TRUE(flow.TapPicture("game/kardombel/layout/panel.png"));
  flow.Frames(3);
  EXPECT_EQ(Board()->Layout_getData(), laidOut);
  ReadyAndBegin(flow);
  std::set<int> chairs;
  int chair = -1;
  ASSERT_NE(ServerGame(flow, &chair), nullptr);
  chairs.insert(chair);
  Shot(flow, "begun");

  // Chat: a phrase from the dialog comes back as a bubble at the local head.
  ASSERT_TRUE(flow.TapPicture("game/kardombel/menu/chat.png"));
  flow.Frames(5);
  ASSERT_TRUE(flow.TapText("首长好，很高兴见到各位!"));
  flow.Frames(10);
  EXPECT_GE(flow.CountVisible([](const engine::Node& node) { return node.Text() == "首长好，很高兴见到各位!"; }), 1);
  // The bubble's words lie on the window, where the player reads them.
  const engine::Size window = engine::Director::instance().WinSize();
  EXPECT_GE(flow.CountVisible([&window](const engine::Node& node) {
    const engine::Rect box = support::WorldBox(node);
    return node.Text() == "首长好，很高兴见到各位!" && box.MinX() >= 0 && box.MaxX() <= window.width &&
           box.MinY() >= 0 && box.MaxY() <= window.height;
  }),
            1);
  Shot(flow, "chat");

  ASSERT_FALSE(PlayMoves(flow, 6));
  EXPECT_TRUE(marked_);
  Shot(flow, "playing");

  // A time-out: the turn passes with the tip.
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
  ASSERT_TRUE(flow.WaitFor(
      [&flow] {
        return flow.CountVisible(
                   [](const engine::Node& node) { return node.Text() == "您已超时1次，超时5次自动认输"; }) > 0;
      },
      1200));
  Shot(flow, "timeout");

  // The link drops mid-game: the running game comes back as the server holds it.
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
  DropLink(flow);
  ASSERT_TRUE(flow.WaitFor(
      [] {
        return Table() != nullptr && (Mode() == Chessboard::kModeOwnTurn || Mode() == Chessboard::kModeOpponentTurn);
      },
      900));
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
  flow.Frames(5);
  ExpectBoardMatchesServer(flow);
  Shot(flow, "restored");

  // The first draw request is refused, the second agreed.
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
  ASSERT_TRUE(flow.TapPicture("game/kardombel/button/draw.png"));
  flow.Frames(3);
  Shot(flow, "draw_ask");
  ASSERT_TRUE(flow.TapPicture("game/kardombel/ui/ok.png"));
  ASSERT_TRUE(flow.WaitFor(
      [&flow] {
        return flow.CountVisible([](const engine::Node& node) { return node.Text() == "对方拒绝和局！"; }) > 0;
      },
      300));
  ASSERT_TRUE(flow.TapPicture("game/kardombel/ui/ok.png"));
  flow.Frames(3);
  EXPECT_EQ(Kardombel::MyDialogBase::registered(Kardombel::kDialogQuestion), nullptr);
  // The request hid the buttons until the next own turn.
  EXPECT_EQ(Board()->bottomMenu().button(3), nullptr);
  ASSERT_FALSE(PlayMoves(flow, 1));
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
  ASSERT_TRUE(flow.TapPicture("game/kardombel/button/draw.png"));
  flow.Frames(3);
  ASSERT_TRUE(flow.TapPicture("game/kardombel/ui/ok.png"));
  WaitForResult(flow, "game/kardombel/result/title_draw.png");
  Shot(flow, "result_draw");

  // Play again at this table; this game is given up.
  ASSERT_TRUE(flow.TapPicture("game/kardombel/result/bt_continue.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeLayout; }, 60));
  ReadyAndBegin(flow);
  ASSERT_FALSE(PlayMoves(flow, 2));
  ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
  ASSERT_TRUE(flow.TapPicture("game/kardombel/button/giveup.png"));
  flow.Frames(3);
  ASSERT_TRUE(flow.TapPicture("game/kardombel/ui/ok.png"));
  WaitForResult(flow, "game/kardombel/result/title_loss.png");
  Shot(flow, "result_loss");

  // Change tables until the other chair has played too, and play games to their end until every move result has
  // been seen.
  for (int game = 0; game < 20 && (chairs.size() < 2 || results_.size() < 5); ++game) {
    ASSERT_TRUE(flow.TapPicture("game/kardombel/result/bt_peizhuo.png"));
    ASSERT_TRUE(flow.WaitFor(
        [] { return Mode() == Chessboard::kModeLayout && IUser::shareLocalUser()->getTableId() == 0; }, 300));
    EXPECT_EQ(Board()->countChess(1), 0);
    ReadyAndBegin(flow);
    ASSERT_NE(ServerGame(flow, &chair), nullptr);
    const bool newChair = chairs.insert(chair).second;
    marked_ = false;
    // A game on a chair played already is given up at once, once every move result has been seen.
    const bool ended = PlayMoves(flow, newChair || results_.size() < 5 ? 400 : 1);
    if (!ended) {
      ASSERT_TRUE(flow.WaitFor([] { return Mode() == Chessboard::kModeOwnTurn && Settled(); }, 900));
      ASSERT_TRUE(flow.TapPicture("game/kardombel/button/giveup.png"));
      flow.Frames(3);
      ASSERT_TRUE(flow.TapPicture("game/kardombel/ui/ok.png"));
    }
    ASSERT_TRUE(
        flow.WaitFor([] { return Kardombel::MyDialogBase::registered(Kardombel::kDialogResult) != nullptr; }, 900));
    flow.Frames(30);
  }
  EXPECT_EQ(chairs.size(), 2u) << "games from both chairs";
  EXPECT_EQ(results_, (std::set<int>{1, 2, 3, 4, 5})) << "all five move results";
  Shot(flow, "result_last");

  // Leaving returns to the lobby in landscape.
  ASSERT_TRUE(flow.TapPicture("game/kardombel/result/bt_exit.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Table() == nullptr; }, 600));
  flow.Frames(5);
  EXPECT_GT(engine::Director::instance().FrameSize().width, engine::Director::instance().FrameSize().height);
  support::ExpectNoMissingResource(flow);
}

// Change table and ready tapped at once, before the server has answered the leave: the layout must not go to the
// table being left, but follow the player to the next table, where the game begins.
TEST_F(ArmyChessFlow, AReadyTappedRightAfterChangingTableIsPlayedAtTheNextTable) {
  ReadyRightAfterChangingTable({768, 1365});
}

TEST_F(ArmyChessFlow, AReadyTappedRightAfterChangingTableIsPlayedAtTheNextTableOnTheShorterScreen) {
  ReadyRightAfterChangingTable({768, 1024});
}
TEST_F(ArmyChessFlow, AGameOnTheShorterScreen) {
  support::ClientFlow flow({768, 1024});
  size_ = "768x1024";
  EnterRoom(flow);
  Shot(flow, "layout");
  ReadyAndBegin(flow);
  PlayMoves(flow, 8);
  Shot(flow, "playing");
  support::ExpectNoMissingResource(flow);
}

}  // namespace
