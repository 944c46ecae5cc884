// What Dou Di Zhu flows share: finding the table on screen and the server's game, a turn played by touches, and the
// screen compared with the server's hands and gold.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/scene/director.h"
#include "games/doudizhu/view/lord_game.h"
#include "games/doudizhu/view/lord_player0.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/doudizhu_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "support/shedding_touches.h"

namespace doudizhu_flow {

inline DDZ::CLordGame* Game() {
  return support::FindOnStage<DDZ::CLordGame>();
}
inline DDZ::CLordPlayer0& Local() {
  return static_cast<DDZ::CLordPlayer0&>(*Game()->seat(0));
}

// The server's game at the local user's table, and the local user's chair there.
inline standin::DoudizhuGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<standin::DoudizhuGame>(flow, chair);
}

// From the lobby to a Dou Di Zhu table of the first grade, with a dealt hand.
inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidDoudizhu;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() > 0; }, 600));
}

// Every seat shows its player's gold as the server holds it.
inline void ExpectGoldMatchesServer(support::ClientFlow& flow) {
  EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 3), 3);
}

// The client's screen holds what the server holds: the local hand card for card, each opponent's count, the
// landlord's hat and every seat's gold.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  standin::DoudizhuGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  std::multiset<int> screen;
  for (const auto& card : Local().handCards()) {
    screen.insert(card->card());
  }
  const DDZ::Cards& held = game->hand(chair);
  EXPECT_EQ(screen, std::multiset<int>(held.begin(), held.end()));
  int total = static_cast<int>(Local().handCards().size());
  for (int view = 1; view < 3; ++view) {
    const int opponent = Game()->seat(view)->GetChairId();
    ASSERT_GE(opponent, 0);
    EXPECT_EQ(Game()->seat(view)->cardCount(), static_cast<int>(game->hand(opponent).size())) << view;
    total += Game()->seat(view)->cardCount();
    EXPECT_EQ(Game()->seat(view)->lordHat() != nullptr, opponent == game->landlord());
  }
  EXPECT_EQ(Local().lordHat() != nullptr, chair == game->landlord());
  int played = 0;
  for (int seat = 0; seat < 3; ++seat) {
    played += (seat == game->landlord() ? 20 : 17) - static_cast<int>(game->hand(seat).size());
  }
  EXPECT_EQ(total + played + 0, 54) << "hand, both counts and the cards played";
  ExpectGoldMatchesServer(flow);
}

// The touches of one turn: a drag, a slide, a tap or a hint, as the turn allows.
inline void PlayTurn(support::ClientFlow& flow, int turn) {
  DDZ::CLordPlayer0& local = Local();
  const auto& hand = local.handCards();
  ASSERT_FALSE(hand.empty());
  int chair = -1;
  standin::DoudizhuGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  const std::size_t before = game->hand(chair).size();
  const engine::Vec2 lowest = hand.back()->ConvertToWorldSpace({60, 40});
  if (local.isFreeLead()) {
    std::function<engine::Vec2()> next;
    if (hand.size() >= 2) {
      next = [at = hand[hand.size() - 2]->ConvertToWorldSpace({10, 40})] { return at; };
    }
    support::LeadLowestByTouches(flow, local, turn, lowest, next, "game/Lord/btn/lord_push_btn.png");
  } else {
    // A single too low to beat sends nothing.
    if (!DDZ::SharedTipHelp().CheckWithCard({hand.back()->card()})) {
      support::ExpectPushRefused(flow, *game, chair, before, lowest, "game/Lord/btn/lord_push_btn.png");
    }
    ASSERT_TRUE(flow.TapPicture("game/Lord/btn/lord_tip_btn.png"));
    if (local.isMyTurn() && !local.GetSelectCardBytes().empty()) {
      ASSERT_TRUE(flow.TapPicture("game/Lord/btn/lord_push_btn.png"));
    }
  }
  ASSERT_TRUE(flow.WaitFor(
      [&] { return game->turn() != chair || game->phase() != standin::DoudizhuGame::Phase::kPlaying; }, 60))
      << "the turn went on";
}

}  // namespace doudizhu_flow
