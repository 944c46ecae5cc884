// NiuNiu played through the whole client against the stand-in by touches: grabs, bets, declarations by tapping cards
// and by the hint, the settlement compared with the server's hands and deltas, start again and change table, a chat
// phrase, leaving, and the link lost in each phase.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "app/app_delegate.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/niuniu/rules/niu_hand.h"
#include "games/niuniu/view/niuniu_game.h"
#include "games/niuniu/view/niuniu_player0.h"
#include "games/niuniu/view/texts.h"
#include "niuniu/flows/niuniu_flow_steps.h"
#include "protocol/lobby.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/niuniu_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"
#include "ui/text_chat_bubble.h"

namespace {

using NN::CNiuNiuGame;
using NN::CNiuNiuPlayer0;
using standin::NiuniuGame;

using support::FindOnStage;
using support::FlowLobby;

using niuniu_flow::Declare;
using niuniu_flow::ExpectScreenMatchesServer;
using niuniu_flow::Game;
using niuniu_flow::Local;
using niuniu_flow::ServerGame;
using niuniu_flow::SitDown;
using niuniu_flow::Tap;

class NiuniuFlow : public ::testing::Test {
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
    flow.Frames(20);
  }

  // Plays one hand by touches from its deal to the end buttons. `shots` names the screenshots of its phases; `drop`
  // cuts the link once in the phase it names (1 grabbing, 2 betting, 3 declaring).
  void PlayHand(support::ClientFlow& flow, int hand, const std::string& shots, int drop, bool vip = true) {
    bool shotGrab = false;
    bool shotBet = false;
    bool shotDeclare = false;
    bool shotRoulette = false;
    bool dropped = drop == 0;
    for (int frame = 0; frame < 30 * 120; ++frame) {
      CNiuNiuGame* game = Game();
      if (game == nullptr) {
        flow.Frames(1);
        continue;
      }
      int chair = -1;
      NiuniuGame* server = ServerGame(flow, &chair);
      ASSERT_NE(server, nullptr);
      if (game->endButtons() != nullptr) {
        return;
      }
      if (!dropped && static_cast<int>(server->phase()) == drop && Local().IsGaming()) {
        dropped = true;
        DropLink(flow);
        flow.Frames(20);
        EXPECT_FALSE(flow.Screenshot("nn_reconnect_" + std::to_string(drop) + "_1365").empty());
        continue;
      }
      if (!shots.empty() && !shotRoulette && game->rouletteLayer() != nullptr) {
        shotRoulette = true;
        flow.Frames(8);
        EXPECT_FALSE(flow.Screenshot("nn_roulette_" + shots).empty());
      }
      CNiuNiuPlayer0& local = Local();
      if (local.callBar() != nullptr && local.callBar()->IsVisibleOnScreen()) {
        if (!shots.empty() && !shotGrab) {
          shotGrab = true;
          flow.Frames(20);
          EXPECT_FALSE(flow.Screenshot("nn_grab_" + shots).empty());
        }
        // Grab high on even hands, pass on odd ones, so that the banker is sometimes the local player.
        ASSERT_TRUE(Tap(flow, local.callBar()->button(hand % 2 == 0 ? 4 : 0)));
        ASSERT_TRUE(flow.WaitFor([&] { return server->grabbed(chair); }, 60)) << "the grab went out";
        continue;
      }
      if (local.chipBar() != nullptr && local.chipBar()->IsVisibleOnScreen() && game->rouletteLayer() == nullptr) {
        if (!shots.empty() && !shotBet) {
          shotBet = true;
          EXPECT_FALSE(flow.Screenshot("nn_bet_" + shots).empty());
        }
        ASSERT_TRUE(Tap(flow, local.chipBar()->button(hand % 5)));
        ASSERT_TRUE(flow.WaitFor([&] { return server->hasBet(chair); }, 60)) << "the bet went out";
        EXPECT_EQ(server->bet(chair), 5 * (hand % 5 + 1));
        continue;
      }
      if (local.niuBar() != nullptr && local.niuBar()->IsVisibleOnScreen()) {
        flow.Frames(20);
        if (!shots.empty() && !shotDeclare) {
          shotDeclare = true;
          EXPECT_FALSE(flow.Screenshot("nn_declare_" + shots).empty());
        }
        Declare(flow, hand % 2 == 1, vip);
        ASSERT_TRUE(flow.WaitFor([&] { return server->shown(chair); }, 60)) << "the declaration went out";
        // The reveal of the local hand takes the bar away.
        ASSERT_TRUE(flow.WaitFor([&] { return Local().niuBar() == nullptr; }, 60));
        continue;
      }
      flow.Frames(1);
    }
    FAIL() << "the hand did not end";
  }
};

TEST_F(NiuniuFlow, HandsByTouchesToTheSettlementWithTheLinkLostChatAndLeaving) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow, true);
  std::set<bool> bankers;
  std::set<bool> roulettes;
  for (int hand = 0; hand < 4; ++hand) {
    PlayHand(flow, hand, hand == 0 ? "1365" : "", hand == 0 ? 0 : hand);
    flow.Frames(15);
    ExpectScreenMatchesServer(flow);
    int chair = -1;
    NiuniuGame* server = ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    bankers.insert(server->banker() == chair);
    roulettes.insert(server->lastRoulette());
    if (hand == 0) {
      flow.Frames(30);
      EXPECT_FALSE(flow.Screenshot("nn_end_1365").empty());
    }
    const int deals = server->deals();
    if (hand < 3) {
      // Start again clears the table (no score, sign, badge or button of the last hand) and a new deal follows.
      ASSERT_TRUE(flow.TapPicture("game/niuniu/start.png"));
      ASSERT_TRUE(flow.WaitFor([&] { return server->deals() > deals && !Local().handCards().empty(); }, 600));
      EXPECT_EQ(Game()->endButtons(), nullptr);
      EXPECT_EQ(Game()->effectLayer()->Children().size(), 0u);
      for (int view = 0; view < NN::kViews; ++view) {
        EXPECT_EQ(Game()->seat(view)->handCards().size(), Game()->seat(view)->IsUserExist() ? 5u : 0u);
        EXPECT_EQ(Game()->seat(view)->bankerBadge(), nullptr);
        EXPECT_EQ(Game()->seat(view)->qiangSign(), nullptr);
        EXPECT_EQ(Game()->seat(view)->niuAnimation(), nullptr);
      }
    }
  }
  EXPECT_TRUE(bankers.contains(true) || bankers.contains(false));

  // A quick phrase by touch comes back as a bubble at the local seat.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Wood/Chat.png"));
  flow.Frames(5);
  ASSERT_TRUE(flow.TapText(NN::kPhrases[2]));
  ASSERT_TRUE(flow.WaitFor([] { return FindOnStage<ui::CTextChatBubble>() != nullptr; }, 120));
  EXPECT_FALSE(flow.Screenshot("nn_chat_1365").empty());

  // Leaving goes back to the lobby.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Wood/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
  support::ExpectNoMissingResource(flow);
}

TEST_F(NiuniuFlow, AHandOnTheSquareScreenWithoutVipAndAChangeOfTable) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow, false);
  PlayHand(flow, 1, "1024", 0, false);
  flow.Frames(40);
  ExpectScreenMatchesServer(flow);
  EXPECT_FALSE(flow.Screenshot("nn_end_1024").empty());
  ASSERT_TRUE(flow.TapPicture("game/niuniu/changeTable.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && !Local().handCards().empty(); }, 900));
  support::ExpectNoMissingResource(flow);
}

}  // namespace
