// Hold'em played through the whole client against the stand-in by touches: seated and bought in by the table
// itself, hands played with the bar's buttons to their payouts, the screen compared with the server's seats, and
// no picture or sound missing.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/holdem/view/holdem_game.h"
#include "holdem/flows/holdem_flow_steps.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/holdem_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"
#include "table/table_player.h"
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

}  // namespace
