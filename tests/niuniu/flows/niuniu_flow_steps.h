// What NiuNiu flows share: finding the table on screen and the server's game, sitting down, a declaration by
// touches, and the settled screen compared with the server's hands and gold.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/scene/director.h"
#include "games/niuniu/rules/niu_hand.h"
#include "games/niuniu/view/niuniu_game.h"
#include "games/niuniu/view/niuniu_player0.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/niuniu_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"

namespace niuniu_flow {

inline NN::CNiuNiuGame* Game() {
  return support::FindOnStage<NN::CNiuNiuGame>();
}
inline NN::CNiuNiuPlayer0& Local() {
  return static_cast<NN::CNiuNiuPlayer0&>(*Game()->seat(0));
}

inline standin::NiuniuGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<standin::NiuniuGame>(flow, chair);
}

inline bool Tap(support::ClientFlow& flow, const engine::Node* node) {
  if (node == nullptr || !node->IsVisibleOnScreen()) {
    return false;
  }
  flow.host().Tap(support::ClientFlow::Centre(*node));
  flow.Frames(2);
  return true;
}

inline void SitDown(support::ClientFlow& flow, bool vip) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  if (standin::User* user = flow.server().FindUser(IUser::shareLocalUser()->getId())) {
    user->vipLevel = vip ? 1 : 0;
  }
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidNiuniu;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && !Local().handCards().empty(); }, 900));
}

// Declares the local hand: by tapping the three cards that make ten (or no niu), or by the hint and confirming.
inline void Declare(support::ClientFlow& flow, bool byHint, bool vip) {
  NN::CNiuNiuPlayer0& local = Local();
  NN::CNiuNiuCardBtn* bar = local.niuBar();
  ASSERT_NE(bar, nullptr);
  NN::Cards hand;
  local.GetAllHandCard(hand);
  if (!local.picking()) {
    // A special hand is confirmed whole.
    ASSERT_TRUE(Tap(flow, bar->declareButton()));
    return;
  }
  const std::optional<NN::Triple> triple = NN::FindTenTriple(hand);
  if (byHint && !vip) {
    // The hint is for VIPs: the others see the notice, and nothing is picked or sent.
    ASSERT_TRUE(Tap(flow, bar->hintButton()));
    EXPECT_EQ(local.GetSelHandCardCnt(), 0);
    EXPECT_GE(
        flow.CountVisible([](const engine::Node& node) { return node.PictureName() == "game/niuniu/notvip.png"; }), 1);
    byHint = false;
  }
  if (byHint) {
    ASSERT_TRUE(Tap(flow, bar->hintButton()));
    if (triple) {
      EXPECT_EQ(local.GetSelHandCardCnt(), 3);
      EXPECT_TRUE(local.IsSelHandCardNiu());
      ASSERT_TRUE(Tap(flow, bar->declareButton()));
    }
    return;
  }
  if (!triple) {
    ASSERT_TRUE(Tap(flow, bar->noNiuButton()));
    return;
  }
  // A fourth card cannot be picked once three are up.
  for (const int position : *triple) {
    ASSERT_TRUE(Tap(flow, local.handCards()[static_cast<std::size_t>(position)].get()));
  }
  EXPECT_EQ(local.GetSelHandCardCnt(), 3);
  for (int position = 0; position < NN::kHandSize; ++position) {
    if (position != (*triple)[0] && position != (*triple)[1] && position != (*triple)[2]) {
      Tap(flow, local.handCards()[static_cast<std::size_t>(position)].get());
      EXPECT_EQ(local.GetSelHandCardCnt(), 3);
      break;
    }
  }
  EXPECT_EQ(bar->mark(3)->String().empty(), false);
  ASSERT_TRUE(Tap(flow, bar->declareButton()));
}

// The settled screen holds what the server holds: each revealed hand in the server's order, one banker badge on the
// server's banker, every seat's gold, and deltas that sum to zero.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  standin::NiuniuGame* game = ServerGame(flow);
  ASSERT_NE(game, nullptr);
  int badges = 0;
  for (int view = 0; view < NN::kViews; ++view) {
    NN::CNiuNiuPlayer* seat = Game()->seat(view);
    const int chair = seat->GetChairId();
    if (chair < 0 || !game->playing(chair)) {
      continue;
    }
    NN::Cards shown;
    for (const auto& card : seat->handCards()) {
      shown.push_back(card->card());
    }
    EXPECT_EQ(shown, NN::ShowOrder(game->hand(chair))) << view;
    ASSERT_NE(seat->niuAnimation(), nullptr) << view;
    EXPECT_EQ(seat->niuAnimation()->CurrentMovement().empty(), false);
    badges += seat->bankerBadge() != nullptr ? 1 : 0;
    EXPECT_EQ(seat->bankerBadge() != nullptr, chair == game->banker()) << view;
    EXPECT_FALSE(seat->IsGaming()) << "the end buttons end the hand";
  }
  EXPECT_EQ(badges, 1);
  // Every seated player's gold moved with the settlement, the robots' as much as the player's own.
  EXPECT_GE(support::ExpectSeatGoldMatchesServer(flow, *Game(), NN::kViews), 2);
  int sum = 0;
  for (const int delta : game->lastDeltas()) {
    sum += delta;
  }
  EXPECT_EQ(sum, 0);
  EXPECT_EQ(Local().callBar(), nullptr);
  EXPECT_EQ(Local().chipBar(), nullptr);
  EXPECT_EQ(Local().niuBar(), nullptr);
  EXPECT_EQ(Game()->tip(), nullptr);
}

}  // namespace niuniu_flow
