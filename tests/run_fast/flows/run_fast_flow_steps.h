// What run-fast flows share: finding the table on screen and the server's game, a turn played by touches, and the
// screen compared with the server's hands and gold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "games/run_fast/view/run_game.h"
#include "games/run_fast/view/run_player0.h"
#include "games/run_fast/view/shared_tip_help.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/run_fast_game.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "support/shedding_touches.h"

namespace run_fast_flow {

inline PaoDeKuai::CHuNanRunGame* Game() {
  return support::FindOnStage<PaoDeKuai::CHuNanRunGame>();
}
inline PaoDeKuai::CHuNanRunPlayer0& Local() {
  return static_cast<PaoDeKuai::CHuNanRunPlayer0&>(*Game()->seat(0));
}
inline standin::RunFastGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<standin::RunFastGame>(flow, chair);
}

// The client's screen holds what the server holds: the local hand card for card, each opponent's count and every
// seat's gold.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  standin::RunFastGame* game = ServerGame(flow, &chair);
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
  }
  EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 3), 3);
}

// From the lobby to a run-fast table of the first grade, with a dealt hand.
inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidRunFast;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() == 16; }, 600));
}

// A point on the uncovered part of a hand card.
inline engine::Vec2 CardPoint(std::size_t i) {
  return Local().handCards()[i]->ConvertToWorldSpace({10, 40});
}

// The touches of one turn: the opening rule first refused then kept, a drag, a slide, a tap or a hint.
inline void PlayTurn(support::ClientFlow& flow, int turn) {
  PaoDeKuai::CHuNanRunPlayer0& local = Local();
  const auto& hand = local.handCards();
  int chair = -1;
  standin::RunFastGame* game = ServerGame(flow, &chair);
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
    // The card before the lowest is found again at each slide, where the last one left it.
    std::function<engine::Vec2()> next;
    if (hand.size() >= 2) {
      next = [last] { return CardPoint(last - 1); };
    }
    support::LeadLowestByTouches(flow, local, turn, CardPoint(last), next, "game/hunanpaodekuai/btn/lord_push_btn.png");
  } else {
    // A single too low to beat sends nothing; the hint finds an answer.
    if (!PaoDeKuai::SharedTipHelp().CheckWithCard({hand.back()->card()})) {
      support::ExpectPushRefused(flow, *game, chair, before, CardPoint(last),
                                 "game/hunanpaodekuai/btn/lord_push_btn.png");
    }
    ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_tip_btn.png"));
    ASSERT_FALSE(local.GetSelectCardBytes().empty());
    ASSERT_TRUE(flow.TapPicture("game/hunanpaodekuai/btn/lord_push_btn.png"));
  }
  ASSERT_TRUE(
      flow.WaitFor([&] { return game->turn() != chair || game->phase() != standin::RunFastGame::Phase::kPlaying; }, 60))
      << "the turn went on";
}

}  // namespace run_fast_flow
