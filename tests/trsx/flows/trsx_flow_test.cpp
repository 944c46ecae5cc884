// TRSX played through the whole client against the stand-in by touches: arrangements by dragging and by the hint,
// every step of the hand compared with the server's deal, arrangements and scores, start again and change table, a
// chat phrase, leaving, and the link lost while arranging and while the groups are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app_delegate.h"
#include "engine/scene/layer.h"
#include "games/trsx/view/texts.h"
#include "services/net_manage_interface.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_lobby.h"
#include "trsx/flows/trsx_flow_steps.h"
#include "ui/text_chat_bubble.h"

namespace {

using standin::TrsxGame;
using support::FindOnStage;
using support::FlowLobby;
using trsx_flow::ArrangeByTouches;
using trsx_flow::Bytes;
using trsx_flow::Game;
using trsx_flow::Local;
using trsx_flow::ServerGame;
using trsx_flow::SitDown;

class TrsxFlow : public ::testing::Test {
 protected:
  // A screenshot under the screenshots' trsx folder; its path, or empty when it could not be taken.
  static std::string Shot(support::ClientFlow& flow, const std::string& name) {
    std::filesystem::create_directories(support::ScreenshotDir("trsx"));
    return flow.Screenshot("trsx/" + name);
  }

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

  // Every seat in the hand shows the groups the server has revealed, in the server's slot order.
  static void ExpectShownGroupsMatchServer(TrsxGame& server) {
    for (int view = 0; view < TRSX::kViews; ++view) {
      TRSX::CTieRenPlayer* seat = Game()->seat(view);
      const int chair = seat->GetChairId();
      if (chair < 0 || !server.playing(chair) || server.shownGroups() == 0) {
        continue;
      }
      const std::size_t shown = server.shownGroups() == 1 ? 1 : (server.shownGroups() == 2 ? 3 : 6);
      const TRSX::Cards& slots = server.arranged(chair);
      EXPECT_EQ(Bytes(seat->handCards()), TRSX::Cards(slots.begin(), slots.begin() + shown)) << view;
    }
  }

  // Plays one hand by touches from the deal to the end buttons, comparing the screen with the server at each step.
  // `shots` names the screenshots of its states; `drop` cuts the link once while arranging (1) or showing (2).
  void PlayHand(support::ClientFlow& flow, int hand, const std::string& shots, int drop) {
    bool dropped = drop == 0;
    bool shotArrange = false;
    bool shotShow = false;
    bool checkedDeal = false;
    int shownChecked = 0;
    for (int frame = 0; frame < 60 * 120; ++frame) {
      TRSX::CTieRenGame* game = Game();
      if (game == nullptr) {
        flow.Frames(1);
        continue;
      }
      int chair = -1;
      TrsxGame* server = ServerGame(flow, &chair);
      ASSERT_NE(server, nullptr);
      if (game->endButtons() != nullptr) {
        return;
      }
      TRSX::CTieRenPlayer0& local = Local();
      if (!dropped && ((drop == 1 && local.arranging()) ||
                       (drop == 2 && server->phase() == TrsxGame::Phase::kShowing && server->shownGroups() >= 1))) {
        dropped = true;
        DropLink(flow);
        flow.Frames(30);
        EXPECT_FALSE(Shot(flow, "trsx_reconnect_" + std::to_string(drop) + "_1365").empty());
        if (drop == 1) {
          // Arranging resumes with the own six cards and the countdown.
          EXPECT_TRUE(local.arranging());
          EXPECT_TRUE(game->timerRunning());
          EXPECT_TRUE(TRSX::IsSameHand(server->hand(chair), local.handBytes()));
        } else {
          ExpectShownGroupsMatchServer(*server);
        }
        continue;
      }
      if (!checkedDeal && local.handCards().size() == 6u && local.handCards()[5]->card() != 0) {
        checkedDeal = true;
        // The dealt cards are the server's, laid out highest first.
        TRSX::Cards sorted = server->hand(chair);
        std::sort(sorted.begin(), sorted.end(), std::greater<>());
        EXPECT_EQ(Bytes(local.handCards()), sorted) << "the dealt cards are the server's";
        trsx_flow::ExpectHandInOrder(local);
        if (!shots.empty() && !local.arranging()) {
          // Once the local cards have turned, before arranging opens.
          flow.Frames(40);
          EXPECT_FALSE(Shot(flow, "trsx_deal_" + shots).empty());
        }
        for (int view = 0; view < TRSX::kViews; ++view) {
          const TRSX::CTieRenPlayer* seat = game->seat(view);
          const int at = seat->GetChairId();
          EXPECT_EQ(seat->bankerBadge() != nullptr || seat->selectMark() != nullptr, at >= 0 && at == server->banker())
              << view;
        }
      }
      if (local.arranging() && local.buttonBar() != nullptr && local.buttonBar()->IsVisibleOnScreen()) {
        flow.Frames(10);
        if (!shots.empty() && !shotArrange) {
          shotArrange = true;
          EXPECT_FALSE(Shot(flow, "trsx_arrange_" + shots).empty());
        }
        ArrangeByTouches(flow, hand % 2 == 1, [&] {
          if (!shots.empty()) {
            EXPECT_FALSE(Shot(flow, "trsx_placed_" + shots).empty());
          }
        });
        ASSERT_TRUE(flow.WaitFor([&] { return !server->arranged(chair).empty(); }, 60)) << "the arrangement went out";
        EXPECT_EQ(server->arranged(chair), local.handBytes());
        EXPECT_TRUE(local.sent());
        flow.Frames(20);
        if (!shots.empty()) {
          EXPECT_FALSE(Shot(flow, "trsx_finished_" + shots).empty());
        }
        continue;
      }
      if (server->shownGroups() > shownChecked && game->dimmer()->IsVisible()) {
        flow.Frames(50);
        shownChecked = server->shownGroups();
        ExpectShownGroupsMatchServer(*server);
        if (!shots.empty() && shownChecked == 3 && !shotShow) {
          shotShow = true;
          EXPECT_FALSE(Shot(flow, "trsx_groups_" + shots).empty());
        }
        continue;
      }
      flow.Frames(1);
    }
    FAIL() << "the hand did not end";
  }

  static void ExpectSettledScreenMatchesServer(support::ClientFlow& flow) {
    int chair = -1;
    TrsxGame* server = ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    int badges = 0;
    for (int view = 0; view < TRSX::kViews; ++view) {
      TRSX::CTieRenPlayer* seat = Game()->seat(view);
      const int at = seat->GetChairId();
      if (at < 0 || !server->playing(at)) {
        continue;
      }
      EXPECT_EQ(Bytes(seat->handCards()), server->arranged(at)) << view;
      badges += seat->bankerBadge() != nullptr ? 1 : 0;
      EXPECT_EQ(seat->bankerBadge() != nullptr, at == server->banker()) << view;
      EXPECT_FALSE(seat->IsGaming());
    }
    EXPECT_EQ(badges, 1);
    EXPECT_GE(support::ExpectSeatGoldMatchesServer(flow, *Game(), TRSX::kViews), 2);
    int sum = 0;
    for (const int delta : server->lastDeltas()) {
      sum += delta;
    }
    EXPECT_EQ(sum, 0);
    EXPECT_FALSE(Game()->timerRunning());
  }
};

TEST_F(TrsxFlow, HandsByTouchesToTheSettlementWithTheLinkLostChatAndLeaving) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow);
  for (int hand = 0; hand < 3; ++hand) {
    PlayHand(flow, hand, hand == 0 ? "1365" : "", hand);
    flow.Frames(30);
    ExpectSettledScreenMatchesServer(flow);
    if (hand == 0) {
      EXPECT_FALSE(Shot(flow, "trsx_end_1365").empty());
    }
    int chair = -1;
    TrsxGame* server = ServerGame(flow, &chair);
    ASSERT_NE(server, nullptr);
    if (hand == 2) {
      break;
    }
    const int deals = server->deals();
    // Start again clears the table and a new deal follows.
    ASSERT_TRUE(flow.TapPicture("game/tierensanxiang/start.png"));
    EXPECT_FALSE(Game()->dimmer()->IsVisible());
    EXPECT_EQ(Game()->endButtons(), nullptr);
    ASSERT_TRUE(flow.WaitFor([&] { return server->deals() > deals && !Local().handCards().empty(); }, 900));
    EXPECT_EQ(Game()->effectLayer()->Children().size(), 0u);
  }

  // A quick phrase by touch comes back as a bubble at the local seat.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Chat.png"));
  flow.Frames(5);
  ASSERT_TRUE(flow.TapText(TRSX::kPhrases[2]));
  ASSERT_TRUE(flow.WaitFor([] { return FindOnStage<ui::CTextChatBubble>() != nullptr; }, 120));
  EXPECT_FALSE(Shot(flow, "trsx_chat_1365").empty());

  // Leaving goes back to the lobby.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
  support::ExpectNoMissingResource(flow);
}

TEST_F(TrsxFlow, AHandOnTheSquareScreenAndAChangeOfTable) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  PlayHand(flow, 1, "1024", 0);
  flow.Frames(40);
  ExpectSettledScreenMatchesServer(flow);
  EXPECT_FALSE(Shot(flow, "trsx_end_1024").empty());
  ASSERT_TRUE(flow.TapPicture("game/tierensanxiang/changeTable.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && !Local().handCards().empty(); }, 900));
  support::ExpectNoMissingResource(flow);
}

}  // namespace
