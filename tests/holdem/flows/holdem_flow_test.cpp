// Hold'em played through the whole client against the stand-in by touches: seated and bought in by the table
// itself, hands played with the bar's buttons to their payouts, the screen compared with the server's seats, and
// no picture or sound missing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/app_delegate.h"
#include "app/lobby_plug.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/holdem/view/holdem_game.h"
#include "holdem/flows/holdem_flow_steps.h"
#include "lobby/lobby_scene.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/holdem_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_find.h"
#include "support/flow_lobby.h"
#include "table/table_base.h"
#include "table/table_player.h"
#include "ui/button.h"
#include "ui/head_gold.h"
#include "ui/text_chat_bubble.h"

namespace {

using Holdem::CHoldemGame;

using support::FindOnStage;
using support::FlowLobby;

using holdem_flow::BoardCards;
using holdem_flow::ExpectScreenMatchesServer;
using holdem_flow::Game;
using holdem_flow::Seated;
using holdem_flow::ServerGame;
using holdem_flow::SitDown;
using holdem_flow::Tap;

class HoldemFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  // Plays the local player's turns with the given choice (or the nearest one offered) until hands hands are paid;
  // with a suffix it takes the pictures of his first turn and of the first payout.
  static void PlayHands(support::ClientFlow& flow, int hands, Holdem::BetButton preferred, int* turns,
                        const std::string& suffix = {}) {
    standin::HoldemGame* server = ServerGame(flow);
    ASSERT_NE(server, nullptr);
    const int target = server->hands() + hands;
    bool turnShot = suffix.empty();
    bool resultShot = suffix.empty();
    const bool done = flow.WaitFor(
        [&] {
          CHoldemGame* game = Game();
          if (game == nullptr) {
            return false;
          }
          if (!resultShot && Paid(*game)) {
            flow.Frames(10);
            flow.Screenshot("holdem_flow_result" + suffix);
            resultShot = true;
          }
          if (game->inHandBar() != nullptr) {
            if (!turnShot) {
              flow.Frames(10);
              flow.Screenshot("holdem_flow_turn" + suffix);
              turnShot = true;
              // The first chip button opens the slider over the bar, when the turn allows a bet.
              if (Tap(flow, game->inHandBar()->chipButton(0)) && game->inHandBar() != nullptr &&
                  game->inHandBar()->slider() != nullptr) {
                flow.Frames(10);
                flow.Screenshot("holdem_flow_slider" + suffix);
              }
            }
            if (holdem_flow::TakeTurn(flow, preferred)) {
              ++*turns;
            }
          }
          return server->hands() >= target && server->stage() == Holdem::kNoHand && game->stage() == Holdem::kNoHand &&
                 resultShot;
        },
        30 * 60 * 4 * hands);
    ASSERT_TRUE(done);
  }

  // A seat shows what it won.
  static bool Paid(const CHoldemGame& game) {
    for (int seat = 0; seat < Holdem::kSeats; ++seat) {
      const engine::Label* label = game.seatView(seat)->nameLabel();
      if (label != nullptr && label->String().ends_with("赢")) {
        return true;
      }
    }
    return false;
  }
};

TEST_F(HoldemFlow, SeatedBoughtInAndPlayedByTouchesToThePayouts) {
  support::ClientFlow flow;
  SitDown(flow);
  CHoldemGame* game = Game();
  const int seat = game->localSeat();
  EXPECT_EQ(game->seatView(seat)->GetViewId(), 0);
  standin::HoldemGame* server = ServerGame(flow);
  ASSERT_NE(server, nullptr);
  EXPECT_EQ(server->seats()[seat].userId, IUser::shareLocalUser()->getId());
  holdem_flow::ExpectTheTablesOwnSize(flow, {1365, 768});
  // Nine players, nine names.
  std::set<std::string> names;
  int seated = 0;
  for (int s = 0; s < Holdem::kSeats; ++s) {
    if (const CTablePlayer* player = game->GetTablePlayerById(game->seatUser(s))) {
      names.insert(player->GetNickName());
      ++seated;
    }
  }
  EXPECT_GT(seated, 2);
  EXPECT_EQ(static_cast<int>(names.size()), seated) << "the robots at one table have names of their own";
  flow.Frames(10);
  flow.Screenshot("holdem_flow_seated_1365");

  int turns = 0;
  PlayHands(flow, 1, Holdem::kButtonCall, &turns, "_1365");
  holdem_flow::ShootBuyIn(flow, "holdem_flow_buyin_1365");
  PlayHands(flow, 1, Holdem::kButtonFold, &turns);
  PlayHands(flow, 1, Holdem::kButtonAllIn, &turns);
  EXPECT_GE(turns, 3) << "the local player acted by touch in each hand";
  flow.Frames(30 * 4);

  // The screen shows the server's seats and stacks once the payouts are done.
  ExpectScreenMatchesServer(flow);
  flow.Screenshot("holdem_flow_after");
  support::ExpectNoMissingResource(flow);
}

TEST_F(HoldemFlow, OnTheSquareScreenAPhraseALostLinkInMidHandAndLeaving) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  CHoldemGame* game = Game();
  ASSERT_NE(game, nullptr);
  const std::uint32_t localId = IUser::shareLocalUser()->getId();
  holdem_flow::ExpectTheTablesOwnSize(flow, {1024, 768});
  flow.Frames(10);
  flow.Screenshot("holdem_flow_seated_1024");

  // A phrase picked by touch comes back to the local seat as a bubble.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Chat.png"));
  flow.Frames(3);
  ASSERT_TRUE(flow.TapText("不要走！决战到天亮！"));
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        return flow.CountVisible([](const engine::Node& node) {
          return dynamic_cast<const ui::CTextChatBubble*>(&node) != nullptr;
        }) == 1;
      },
      120));
  flow.Screenshot("holdem_flow_phrase_1024");

  // Wait for the flop with the local player in the hand, then lose the link.
  standin::HoldemGame* server = ServerGame(flow);
  ASSERT_NE(server, nullptr);
  const int seat = game->localSeat();
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        CHoldemGame* now = Game();
        if (now != nullptr && now->inHandBar() != nullptr) {
          // Keep in the hand until the flop.
          Tap(flow, now->inHandBar()->button(Holdem::kButtonCheck)) ||
              Tap(flow, now->inHandBar()->button(Holdem::kButtonCall));
        }
        return server->stage() >= Holdem::kFlop && server->seats()[seat].inHand && now != nullptr &&
               now->communityCount() == BoardCards(server->stage());
      },
      30 * 60 * 4));
  flow.Frames(100);
  flow.Screenshot("holdem_flow_flop_1024");
  flow.server().Cut(flow.server().ConnectionIds().front());
  ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));

  // Back at the table, from the server's snapshot: the same seat, stacks and board.
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        server = ServerGame(flow);
        return server != nullptr && Seated() && Game()->communityCount() == BoardCards(server->stage());
      },
      900));
  EXPECT_EQ(Game()->localSeat(), seat);
  flow.Frames(5);
  if (server->stage() != Holdem::kNoHand) {
    ExpectScreenMatchesServer(flow);
  }
  flow.Screenshot("holdem_flow_restored_1024");

  int turns = 0;
  PlayHands(flow, 1, Holdem::kButtonCall, &turns, "_1024");
  holdem_flow::ShootBuyIn(flow, "holdem_flow_buyin_1024");
  flow.Frames(30 * 4);
  ExpectScreenMatchesServer(flow);
  EXPECT_EQ(Game()->seatUser(Game()->localSeat()), localId);
  flow.Screenshot("holdem_flow_after_1024");

  // The back button leaves the table for the lobby.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
  EXPECT_EQ(engine::Director::instance().WinSize(), (engine::Size{1024, 768})) << "the lobby's own size again";
  support::ExpectNoMissingResource(flow);
}

// The chips are the player's gold: the buy-in leaves it, a loss stays lost after changing table, and the lobby shows
// the stack come back on leaving. A table entered straight from this one (as an accepted match prompt does) lays
// itself out at its own size, not at this table's 1334 x 750.
TEST_F(HoldemFlow, ALossChangingTableTheLobbysGoldAndATableThatFollows) {
  // The client's own lobby, which shows the gold.
  PlugLobbyIntoClient();
  support::ClientFlow flow({1024, 768});
  ASSERT_TRUE(flow.WaitFor(
      [] { return FindOnStage<CLobbyScene>() != nullptr && INetManage::shareNetMgr()->IsLogined(); }, 600));
  IUser* user = IUser::shareLocalUser();
  const int gold = user->getGold();
  const auto serverGold = [&flow, user] { return flow.server().FindUser(user->getId())->gold; };
  SitDown(flow);
  const int bought = Game()->chips(Game()->localSeat());
  ASSERT_TRUE(flow.WaitFor([&] { return user->getGold() == gold - bought; }, 60)) << "the buy-in came from the gold";
  EXPECT_EQ(serverGold(), gold - bought);

  // Folding hands until the blinds have cost something.
  int turns = 0;
  for (int hand = 0; hand < 12 && Game()->chips(Game()->localSeat()) >= bought; ++hand) {
    PlayHands(flow, 1, Holdem::kButtonFold, &turns);
  }
  ASSERT_LT(Game()->chips(Game()->localSeat()), bought) << "a loss";
  flow.Frames(30 * 2);
  flow.Screenshot("holdem_flow_loss_1024");

  // A change of table by touch: what is left goes back, and the new table's buy-in comes from it again.
  const int firstTable = support::LocalTable(flow)->key().tableId;
  const int left = ServerGame(flow)->seats()[static_cast<std::size_t>(Game()->localSeat())].chips;
  const int before = user->getGold();
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        Holdem::CHoldemBtnNotInGame* bar = Game() != nullptr ? Game()->outOfHandBar() : nullptr;
        return bar != nullptr && Tap(flow, bar->button(Holdem::CHoldemBtnNotInGame::kChangeTable));
      },
      30 * 60));
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        standin::HoldemGame* now = ServerGame(flow);
        if (now == nullptr || support::LocalTable(flow)->key().tableId == firstTable || !Seated()) {
          return false;
        }
        const auto& seat = now->seats()[static_cast<std::size_t>(Game()->localSeat())];
        return seat.userId == user->getId() && seat.chips == Game()->chips(Game()->localSeat());
      },
      900));
  const int rebought = Game()->chips(Game()->localSeat());
  ASSERT_TRUE(flow.WaitFor([&] { return user->getGold() == before + left - rebought; }, 120))
      << "the stack of the first table is settled, not bought again from nothing";
  EXPECT_EQ(serverGold(), user->getGold());
  EXPECT_LT(user->getGold() + rebought, gold) << "the loss stays lost";
  flow.Frames(20);
  flow.Screenshot("holdem_flow_changed_1024");

  // Back in the lobby, whose gold is the server's with the stack returned.
  const int stack = ServerGame(flow)->seats()[static_cast<std::size_t>(Game()->localSeat())].chips;
  const int atLeaving = user->getGold();
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr && FindOnStage<CLobbyScene>() != nullptr; }, 300));
  flow.Frames(30);
  EXPECT_EQ(user->getGold(), atLeaving + stack) << "the stack came back";
  EXPECT_EQ(serverGold(), user->getGold());
  EXPECT_GT(flow.CountVisible([&](const engine::Node& node) {
    const auto* badge = dynamic_cast<const ui::CHeadGold*>(&node);
    return badge != nullptr && badge->Value() == user->getGold();
  }),
            0)
      << "the lobby shows the settled gold";
  flow.Screenshot("holdem_flow_lobby_gold_1024");

  // Seated again, then straight to a Dou Di Zhu table: it lies within the window at its own size.
  SitDown(flow);
  flow.Frames(30);
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidDoudizhu;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  const auto following = [] {
    CTableBase* table = FindOnStage<CTableBase>();
    return table != nullptr && table->GameId() == plovex::kPidDoudizhu ? table : nullptr;
  };
  ASSERT_TRUE(flow.WaitFor([&] { return following() != nullptr && Game() == nullptr; }, 900));
  flow.Frames(30);
  EXPECT_EQ(serverGold(), user->getGold());
  EXPECT_EQ(engine::Director::instance().WinSize(), (engine::Size{1024, 768})) << "the table's own size";
  const engine::Size w = engine::Director::instance().WinSize();
  int buttons = 0;
  const int outside = flow.CountVisible([&](const engine::Node& node) {
    if (dynamic_cast<const ui::CButton*>(&node) == nullptr) {
      return false;
    }
    ++buttons;
    const engine::Vec2 at = support::ClientFlow::Centre(node);
    return at.x < 0 || at.x > w.width || at.y < 0 || at.y > w.height;
  });
  EXPECT_GT(buttons, 0);
  EXPECT_EQ(outside, 0) << "no button of the following table is off the screen";
  flow.Screenshot("holdem_flow_following_table_1024");
  support::ExpectNoMissingResource(flow);
}

}  // namespace
