// The banker game played through the whole client against the stand-in by touches: bets on the three doors, each
// round's totals, faces and gold compared with the server's after every step, the trend panel against the rounds
// played, applying to bank, banking, being refused leaving, stepping down, a chat phrase, leaving, changing table
// and the link lost in a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>

#include "app/app_delegate.h"
#include "engine/scene/director.h"
#include "games/tyg/rules/card_logic.h"
#include "games/tyg/rules/round.h"
#include "games/tyg/view/tyg_game.h"
#include "games/tyg/view/tyg_panels.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "standin/tyg_game.h"
#include "support/build_paths.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_find.h"
#include "support/flow_lobby.h"
#include "tyg/flows/tyg_flow_steps.h"
#include "ui/text_chat_bubble.h"

namespace {

using standin::TygGame;
using support::FindOnStage;
using support::FlowLobby;
using Phase = TygGame::Phase;

using tyg_flow::Game;
using tyg_flow::ServerGame;
using tyg_flow::Tap;

// The screenshots of the game go to their own folder.
std::string Shot(support::ClientFlow& flow, const std::string& name) {
  std::filesystem::create_directories(support::ScreenshotDir("tyg"));
  return flow.Screenshot("tyg/" + name);
}

// A round lasts about 35 s; a frame is a thirtieth of a second.
constexpr int kRoundFrames = 40 * 30;

class TygFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDelegate::SetLobbySceneMaker([] {
      auto scene = engine::Scene::Create();
      scene->AddChild(engine::Ref<FlowLobby>(new FlowLobby()));
      return scene;
    });
  }
  void TearDown() override { AppDelegate::SetLobbySceneMaker(nullptr); }

  static void SitDown(support::ClientFlow& flow) { tyg_flow::SitDown(flow); }

  static bool WaitForPhase(support::ClientFlow& flow, Phase phase) {
    return flow.WaitFor(
        [&] {
          TygGame* server = ServerGame(flow);
          return server != nullptr && server->phase() == phase && Game() != nullptr;
        },
        kRoundFrames);
  }

  static void DropLink(support::ClientFlow& flow) {
    flow.server().Cut(flow.server().ConnectionIds().front());
    ASSERT_TRUE(flow.WaitFor([] { return !INetManage::shareNetMgr()->IsLogined(); }, 120));
    ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 900));
    ASSERT_TRUE(flow.WaitFor([&] { return Game() != nullptr && ServerGame(flow) != nullptr; }, 900));
    flow.Frames(20);
  }

  static void ExpectTotalsMatch(support::ClientFlow& flow) { tyg_flow::ExpectTotalsMatch(flow); }

  // Bets one chip by touch on each door and waits for each to count on the server; false when the local player
  // banks (no chips).
  static bool BetOnEveryDoor(support::ClientFlow& flow, int round) {
    int chair = -1;
    TygGame* server = ServerGame(flow, &chair);
    TYG::CTYGBK* board = Game()->board();
    if (server->banker() == chair) {
      EXPECT_FALSE(board->chipButton(1)->IsVisible()) << "the banker has no chips";
      return false;
    }
    EXPECT_TRUE(flow.WaitFor([&] { return board->chipButton(1)->IsVisibleOnScreen(); }, 120));
    for (int d = 0; d < TYG::kDoors; ++d) {
      const int chip = 1 + (round + d) % 3;
      const int before = server->stakes()[static_cast<std::size_t>(d)][static_cast<std::size_t>(chair)];
      EXPECT_TRUE(Tap(flow, board->chipButton(chip)));
      flow.Frames(10);  // the touch cool-down
      EXPECT_TRUE(Tap(flow, board->door(d)));
      EXPECT_TRUE(flow.WaitFor(
          [&] {
            return server->stakes()[static_cast<std::size_t>(d)][static_cast<std::size_t>(chair)] ==
                   before + TYG::ChipValue(chip);
          },
          60))
          << "the bet on door " << d + 1 << " went out";
      EXPECT_TRUE(flow.WaitFor(
          [&] {
            return Game()->bets()[static_cast<std::size_t>(d)][static_cast<std::size_t>(chair)] ==
                   before + TYG::ChipValue(chip);
          },
          60));
    }
    return true;
  }

  // Every hand shows its own two cards, in the sprites the dice give it.
  static void ExpectFacesMatch(support::ClientFlow& flow) {
    TygGame* server = ServerGame(flow);
    TYG::CTYGBK* board = Game()->board();
    ASSERT_EQ(board->cardSprites().size(), 8u);
    EXPECT_EQ(board->dice(), server->dice());
    for (int hand = 0; hand < TYG::kHands; ++hand) {
      const auto sprites = TYG::SpritesOfHand(server->dice(), hand);
      const TYG::Hand& cards = server->hands()[static_cast<std::size_t>(hand)];
      for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(board->cardSprites()[static_cast<std::size_t>(sprites[static_cast<std::size_t>(k)])]->PictureName(),
                  TYG::CardPicture(cards[static_cast<std::size_t>(k)]))
            << "hand " << hand << " card " << k;
      }
    }
    EXPECT_EQ(board->effects().size(), 4u) << "a combination effect a hand";
  }

  // Plays one round from the bets to the settlement, comparing with the server after every step.
  void PlayRound(support::ClientFlow& flow, int round, const std::string& size, bool shots) {
    ASSERT_TRUE(WaitForPhase(flow, Phase::kBetting));
    flow.Frames(30);
    if (shots) {
      EXPECT_FALSE(Shot(flow, "tyg_bet_" + size).empty());
    }
    BetOnEveryDoor(flow, round);
    ASSERT_TRUE(WaitForPhase(flow, Phase::kDice));
    flow.Frames(8);
    ExpectTotalsMatch(flow);
    if (shots) {
      EXPECT_FALSE(Shot(flow, "tyg_dice_" + size).empty());
    }
    ASSERT_TRUE(WaitForPhase(flow, Phase::kDealing));
    flow.Frames(80);
    EXPECT_EQ(Game()->board()->dealCount(), 0);
    if (shots) {
      EXPECT_FALSE(Shot(flow, "tyg_deal_" + size).empty());
    }
    ASSERT_TRUE(WaitForPhase(flow, Phase::kReveal));
    flow.Frames(50);
    if (shots) {
      EXPECT_FALSE(Shot(flow, "tyg_reveal_" + size).empty());
    }
    ASSERT_TRUE(WaitForPhase(flow, Phase::kCompare));
    flow.Frames(5);
    ExpectFacesMatch(flow);
    if (shots) {
      EXPECT_FALSE(Shot(flow, "tyg_compare_" + size).empty());
    }
    ASSERT_TRUE(WaitForPhase(flow, Phase::kSettlement));
    TygGame* server = ServerGame(flow);
    const auto deltas = server->Settlement();
    EXPECT_EQ(std::accumulate(deltas.begin(), deltas.end(), 0LL), 0) << "gold is conserved";
    flow.Frames(20);
    // The chips are in flight: nothing has cleared the board under them.
    // (only a chair the banker pays makes the board fly chips)
    bool paid = false;
    for (int c = 0; c < TYG::kChairs; ++c) {
      paid = paid || (c != server->banker() && deltas[static_cast<std::size_t>(c)] > 0);
    }
    if (paid) {
      EXPECT_GT(Game()->board()->chipLayer()->ChildCount(), 0u) << "the settlement's chips are seen";
    }
    if (shots) {
      EXPECT_FALSE(Shot(flow, "tyg_settle_" + size).empty());
    }
    int chair = -1;
    ServerGame(flow, &chair);
    ASSERT_TRUE(WaitForPhase(flow, Phase::kFree));
    flow.Frames(10);
    // The own plate shows the server's gold after the settlement.
    const engine::Sprite* mine = Game()->board()->getMySpr();
    ASSERT_NE(mine, nullptr);
    const auto* gold = dynamic_cast<const engine::Label*>(mine->ChildByTag(TYG::TYGUser::kMyGoldTag));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->String(), TYG::SeatGoldText(support::ServerGold(flow, chair)));
    if (shots) {
      EXPECT_FALSE(Shot(flow, "tyg_free_" + size).empty());
    }
  }

  // A tap on a free seat under the open trend panel sits nobody down: the panel takes it.
  static void TapASeatUnderTheTrend(support::ClientFlow& flow, const std::string& size) {
    ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/bk/tongji.png"));
    ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_tongjilist != nullptr; }, 60));
    flow.Frames(5);
    const engine::Node* panel = TYG::CTYGBK::m_tongjilist->Children()[0].get();
    const engine::Vec2 low = panel->ConvertToWorldSpace({0, 0});
    const engine::Vec2 high = panel->ConvertToWorldSpace({panel->ContentSize().width, panel->ContentSize().height});
    int chair = -1;
    TygGame* server = ServerGame(flow, &chair);
    bool tapped = false;
    for (int k = 0; k < TYG::kSeats && !tapped; ++k) {
      const engine::Sprite* seat = Game()->board()->getChairSpr(k);
      const engine::Vec2 at{std::clamp(seat->PositionX() + seat->ContentSize().width / 2, low.x + 5, high.x - 5),
                            seat->PositionY() + seat->ContentSize().height / 2};
      const bool under = at.x >= seat->PositionX() && at.x <= seat->PositionX() + seat->ContentSize().width &&
                         at.y > low.y && at.y < high.y;
      if (under && seat->ChildCount() == 0) {
        flow.host().Tap(at);
        tapped = true;
      }
    }
    ASSERT_TRUE(tapped) << "a free seat lies under the panel";
    flow.Frames(20);
    EXPECT_EQ(std::count(server->seats().begin(), server->seats().end(), chair), 0) << "nobody sat down";
    EXPECT_NE(TYG::CTYGBK::m_tongjilist, nullptr);
    EXPECT_FALSE(Shot(flow, "tyg_trend_seat_" + size).empty());
    ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/qvshi/close.png"));
    ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_tongjilist == nullptr; }, 30));
    flow.Frames(3);
  }

  // The trend panel opened by touch marks the same winners as the server's trend.
  static void ExpectTrendMatches(support::ClientFlow& flow, const std::string& size) {
    ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/bk/tongji.png"));
    ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_tongjilist != nullptr; }, 60));
    flow.Frames(5);
    TYG::TrendFlags expected{};
    TYG::SetWinnerData(expected, ServerGame(flow)->trend());
    EXPECT_EQ(TYG::CTYGBK::m_tongjilist->flags(), expected);
    EXPECT_EQ(Game()->board()->trend(), ServerGame(flow)->trend());
    EXPECT_FALSE(Shot(flow, "tyg_trend_" + size).empty());
    ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/qvshi/close.png"));
    ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_tongjilist == nullptr; }, 30));
    flow.Frames(3);
  }
};

TEST_F(TygFlow, RoundsByTouchesWithTheTrendTheLostLinkChatAndLeaving) {
  support::ClientFlow flow({1365, 768});
  SitDown(flow);
  EXPECT_FALSE(Shot(flow, "tyg_enter_1365").empty());
  // Everybody but the banker counts as outside.
  ASSERT_TRUE(WaitForPhase(flow, Phase::kBetting));
  const auto* outside =
      dynamic_cast<const engine::Label*>(Game()->board()->user()->outsideBox()->Children().back().get());
  ASSERT_NE(outside, nullptr);
  EXPECT_EQ(outside->String(), std::to_string(TYG::kChairs - 1));
  for (int round = 0; round < 3; ++round) {
    PlayRound(flow, round, "1365", round == 0);
  }
  ExpectTrendMatches(flow, "1365");
  EXPECT_EQ(ServerGame(flow)->rounds(), 3);

  // The banker queue by touch, closed again.
  ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/bk/shangzhuang.png"));
  ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_shangzhuanglist != nullptr; }, 60));
  flow.Frames(5);
  EXPECT_FALSE(Shot(flow, "tyg_queue_1365").empty());
  ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/zhuang/szclose.png"));
  ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_shangzhuanglist == nullptr; }, 30));
  flow.Frames(3);

  // The rules by touch, then the list of players outside.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Help.png"));
  flow.Frames(10);
  EXPECT_FALSE(Shot(flow, "tyg_rules_1365").empty());
  flow.Back();
  flow.Frames(10);
  flow.host().Tap({10 + 48, 540 + 55});
  ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_wanjialist != nullptr; }, 30));
  flow.Frames(5);
  EXPECT_FALSE(Shot(flow, "tyg_players_1365").empty());
  ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/zhuang/szclose.png"));
  ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_wanjialist == nullptr; }, 30));

  // The link lost while bets are open: the table comes back with the round's state and a clean round follows.
  ASSERT_TRUE(WaitForPhase(flow, Phase::kBetting));
  flow.Frames(40);
  DropLink(flow);
  EXPECT_EQ(Game()->phase(), TYG::kPhaseBetting);
  ExpectTotalsMatch(flow);
  EXPECT_FALSE(Shot(flow, "tyg_reconnect_1365").empty());
  PlayRound(flow, 3, "1365", false);

  // A quick phrase comes back as a bubble at the local seat.
  Game()->PumpChatDlg();
  flow.Frames(5);
  ASSERT_TRUE(flow.TapText("不要走！决战到天亮！"));
  ASSERT_TRUE(flow.WaitFor([] { return FindOnStage<ui::CTextChatBubble>() != nullptr; }, 120));
  EXPECT_FALSE(Shot(flow, "tyg_chat_1365").empty());

  // Leaving goes back to the lobby.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
  support::ExpectNoMissingResource(flow);
}

TEST_F(TygFlow, ApplyBankBeRefusedLeavingStepDownAndChangeTable) {
  support::ClientFlow flow({1024, 768});
  SitDown(flow);
  int chair = -1;
  TygGame* server = ServerGame(flow, &chair);
  ASSERT_NE(server, nullptr);
  ASSERT_TRUE(WaitForPhase(flow, Phase::kFree));
  flow.Frames(10);
  EXPECT_FALSE(Shot(flow, "tyg_enter_1024").empty());

  // The queue by touch, and the apply button in it.
  ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/bk/shangzhuang.png"));
  ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_shangzhuanglist != nullptr; }, 60));
  flow.Frames(5);
  EXPECT_FALSE(Shot(flow, "tyg_queue_1024").empty());
  ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/zhuang/shangxiazhuang.png"));
  ASSERT_TRUE(flow.WaitFor(
      [&] { return std::find(server->queue().begin(), server->queue().end(), chair) != server->queue().end(); }, 60));
  EXPECT_EQ(TYG::CTYGBK::m_shangzhuanglist, nullptr);
  flow.Frames(5);
  EXPECT_FALSE(Shot(flow, "tyg_applied_1024").empty());

  // Rounds go on until the local player banks; as banker the doors move up and there are no chips.
  bool banked = false;
  for (int round = 0; round < 4 && !banked; ++round) {
    PlayRound(flow, round, "1024", round == 0);
    banked = server->banker() == chair;
  }
  ASSERT_TRUE(banked);
  PlayRound(flow, 9, "1024_banker", true);
  EXPECT_EQ(Game()->bankerChair(), chair);

  // A banker may not leave.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return FindOnStage<ui::CTipDialog>() != nullptr; }, 60));
  EXPECT_FALSE(Shot(flow, "tyg_refused_1024").empty());
  ASSERT_TRUE(flow.TapPicture("common/tip/ok.png"));
  ASSERT_TRUE(flow.WaitFor([] { return FindOnStage<ui::CTipDialog>() == nullptr; }, 60));
  EXPECT_NE(Game(), nullptr);

  // Stepping down in the free time: the next round has another banker.
  ASSERT_TRUE(WaitForPhase(flow, Phase::kFree));
  flow.Frames(5);
  ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/bk/xiazhuang.png"));
  ASSERT_TRUE(flow.WaitFor([&] { return server->banker() != chair; }, 90));
  ExpectTrendMatches(flow, "1024");
  TapASeatUnderTheTrend(flow, "1024");
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Help.png"));
  flow.Frames(10);
  EXPECT_FALSE(Shot(flow, "tyg_rules_1024").empty());
  flow.Back();
  flow.Frames(10);
  flow.host().Tap({10 + 48, 540 + 55});
  ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_wanjialist != nullptr; }, 30));
  flow.Frames(5);
  EXPECT_FALSE(Shot(flow, "tyg_players_1024").empty());
  ASSERT_TRUE(flow.TapPicture("game/tuiyiguo/zhuang/szclose.png"));
  ASSERT_TRUE(flow.WaitFor([] { return TYG::CTYGBK::m_wanjialist == nullptr; }, 30));

  // Changing table by leaving and entering again: a fresh table shows its own round.
  ASSERT_TRUE(flow.TapPicture("game/common/TableButton/Brown/Back.png"));
  ASSERT_TRUE(flow.WaitFor([] { return Game() == nullptr; }, 300));
  SitDown(flow);
  ASSERT_TRUE(WaitForPhase(flow, Phase::kBetting));
  flow.Frames(20);
  ExpectTotalsMatch(flow);
  support::ExpectNoMissingResource(flow);
}

}  // namespace
