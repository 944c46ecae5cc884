// What Pin San Zhang flows share: finding the table on screen and the server's game, sitting down, a turn played by
// touches, and the screen compared with the server's pot, round, cards and marks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "games/common/gold_text.h"
#include "games/pin_san_zhang/view/tieren_game.h"
#include "games/pin_san_zhang/view/tieren_player0.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "standin/pin_san_zhang_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"

namespace psz_flow {

inline PSANZHANG::CTieRenGame* Game() {
  return support::FindOnStage<PSANZHANG::CTieRenGame>();
}
inline PSANZHANG::CTieRenPlayer0& Local() {
  return static_cast<PSANZHANG::CTieRenPlayer0&>(*Game()->seat(0));
}
inline standin::PinSanZhangGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<standin::PinSanZhangGame>(flow, chair);
}

inline bool Tap(support::ClientFlow& flow, const engine::Node* node) {
  if (node == nullptr || !node->IsVisibleOnScreen()) {
    return false;
  }
  flow.host().Tap(support::ClientFlow::Centre(*node));
  flow.Frames(2);
  return true;
}

inline bool Usable(const ui::CButton* button) {
  return button != nullptr && button->IsVisibleOnScreen() && button->isEnabled();
}

inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidPinSanZhang;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() == 3u; }, 900));
}

inline PSANZHANG::Cards Sorted(const games::CBankerSeat::CardList& cards) {
  PSANZHANG::Cards out;
  for (const auto& card : cards) {
    out.push_back(card->card());
  }
  std::sort(out.begin(), out.end());
  return out;
}

inline PSANZHANG::Cards Sorted(PSANZHANG::Cards cards) {
  std::sort(cards.begin(), cards.end());
  return cards;
}

// Whether it is the local player's turn, with the bar up and no comparison playing.
inline bool MyTurn(support::ClientFlow& flow) {
  int chair = -1;
  standin::PinSanZhangGame* server = ServerGame(flow, &chair);
  PSANZHANG::CTieRenGame* game = Game();
  return game != nullptr && server != nullptr && server->phase() == standin::PinSanZhangGame::Phase::kBetting &&
         server->turn() == chair && server->inHand(chair) && Local().selectBar() != nullptr &&
         Usable(Local().selectBar()->button(PSANZHANG::CPSZSelectBtn::kFold)) && game->compareOverlay() == nullptr;
}

// The pot, the round and every seat's cards and marks as the server has them, while the betting is still.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  standin::PinSanZhangGame* server = ServerGame(flow, &chair);
  PSANZHANG::CTieRenGame* game = Game();
  ASSERT_NE(server, nullptr);
  if (game->compareOverlay() != nullptr || server->phase() != standin::PinSanZhangGame::Phase::kBetting) {
    return;
  }
  EXPECT_EQ(game->totalLabel()->String(), games::GetGoldText(server->total()));
  EXPECT_EQ(game->roundLabel()->String(), std::to_string(std::min(server->round(), 15)) + "/15");
  for (int view = 0; view < PSANZHANG::kViews; ++view) {
    PSANZHANG::CTieRenPlayer* seat = game->seat(view);
    const int at = seat->GetChairId();
    if (at < 0 || !server->playing(at)) {
      continue;
    }
    EXPECT_EQ(seat->handCards().size(), 3u) << view;
    EXPECT_EQ(seat->IsStillIn(), server->inHand(at)) << view;
    // The seat's gold is what it had less what it has put in.
    EXPECT_EQ(seat->shownGold(), support::ServerGold(flow, at) - server->chips(at)) << view;
    if (view != 0 && seat->lookedMark() != nullptr && server->inHand(at)) {
      EXPECT_EQ(seat->lookedMark()->IsVisible(), server->looked(at)) << view;
    }
  }
  if (server->inHand(chair) && Local().IsLooked()) {
    EXPECT_EQ(Sorted(Local().handCards()), Sorted(server->hand(chair))) << "the looked cards are the server's";
  }
}

// A plain turn by touches: call, or from round 3 compare with the first target offered.
inline void PlayTurn(support::ClientFlow& flow) {
  int chair = -1;
  standin::PinSanZhangGame* server = ServerGame(flow, &chair);
  PSANZHANG::CPSZSelectBtn* bar = Local().selectBar();
  const int total = server->total();
  if (server->round() >= 3 && Usable(bar->button(PSANZHANG::CPSZSelectBtn::kCompare))) {
    ASSERT_TRUE(Tap(flow, bar->button(PSANZHANG::CPSZSelectBtn::kCompare)));
    ui::CButton* frame = nullptr;
    flow.WaitFor(
        [&] {
          for (int view = 1; view < PSANZHANG::kViews && frame == nullptr && Game() != nullptr; ++view) {
            ui::CButton* at = Game()->seat(view)->GetSelBtn();
            frame = at != nullptr && at->IsVisibleOnScreen() ? at : nullptr;
          }
          return frame != nullptr;
        },
        120);
    Tap(flow, frame);
    return;
  }
  const int cost = server->CallCost(chair);
  ASSERT_TRUE(Tap(flow, bar->button(PSANZHANG::CPSZSelectBtn::kCall)));
  flow.WaitFor([&] { return server->total() == total + cost; }, 60);
}

}  // namespace psz_flow
