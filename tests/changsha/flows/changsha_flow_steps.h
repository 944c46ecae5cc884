// What Changsha mahjong flows share: finding the table on screen and the server's game, sitting down, offers
// answered and tiles let go by touches, and the screen compared with the server's hands, melds, discards and gold.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "games/changsha/view/game_table.h"
#include "games/changsha/view/mj_player0.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/changsha_game.h"
#include "standin/standin_server.h"
#include "support/client_flow.h"
#include "support/flow_find.h"
#include "ui/button.h"

namespace changsha_flow {

using CSMJ::CMJPlayer0;
using CSMJ::GameTable;
using standin::ChangshaGame;

inline std::multiset<int> BytesOf(const std::vector<engine::Ref<CSMJ::MJCard>>& cards) {
  std::multiset<int> bytes;
  for (const auto& card : cards) {
    bytes.insert(card->m_cbCard);
  }
  return bytes;
}

// What one or more hands showed, to check each part of a round came up.
struct Seen {
  int claimsTaken = 0;
  int claimsPassed = 0;
  int choosers = 0;
  int tapDiscards = 0;
  int dragDiscards = 0;
  int openingOffers = 0;
  int lastTileOffers = 0;
  int birds = 0;
  int wins = 0;
  int drawnGames = 0;
};

inline GameTable* Game() {
  return support::FindOnStage<GameTable>();
}
inline CMJPlayer0& Local() {
  return static_cast<CMJPlayer0&>(*Game()->seat(0));
}

inline ChangshaGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<ChangshaGame>(flow, chair);
}

inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidChangshaMahjong;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && Local().handCards().size() >= 13; }, 900));
}

// Every seat shows its player's gold as the server holds it.
inline void ExpectGoldMatchesServer(support::ClientFlow& flow) {
  EXPECT_EQ(support::ExpectSeatGoldMatchesServer(flow, *Game(), 4), 4);
}

// The client's screen holds what the server holds: the local hand tile for tile, every seat's tile count,
// melds, discards and gold.
inline void ExpectScreenMatchesServer(support::ClientFlow& flow) {
  int chair = -1;
  ChangshaGame* game = ServerGame(flow, &chair);
  ASSERT_NE(game, nullptr);
  const standin::mahjong::Tiles& held = game->hand(chair);
  EXPECT_EQ(BytesOf(Local().handCards()), std::multiset<int>(held.begin(), held.end()));
  for (int view = 0; view < 4; ++view) {
    const CSMJ::MJPlayer& seat = *Game()->seat(view);
    const int c = seat.GetChairId();
    ASSERT_GE(c, 0) << view;
    SCOPED_TRACE("view " + std::to_string(view));
    EXPECT_EQ(seat.handCards().size(), game->hand(c).size());
    EXPECT_EQ(seat.operCards().size(), game->melds(c).size());
    std::vector<int> discards;
    for (const auto& card : seat.pushCards()) {
      discards.push_back(card->m_cbCard);
    }
    EXPECT_EQ(discards, std::vector<int>(game->discards(c).begin(), game->discards(c).end()));
    const std::size_t tiles = seat.handCards().size() + 3 * seat.operCards().size();
    EXPECT_TRUE(tiles == 13 || tiles == 14) << tiles;
  }
  ExpectGoldMatchesServer(flow);
}

// The bar's buttons, pass first.
inline std::vector<ui::CButton*> BarButtons(CSMJ::CPGButton& bar) {
  std::vector<ui::CButton*> buttons;
  for (const auto& child : bar.Children()) {
    if (auto* button = dynamic_cast<ui::CButton*>(child.get())) {
      buttons.push_back(button);
    }
  }
  return buttons;
}

// Answers the offers on the bar by touch: an opening win is always shown, any other offer taken every other time
// (through its chooser when it opens one) and passed the rest.
inline void AnswerBar(support::ClientFlow& flow, Seen& seen, int& answers, bool opening) {
  CSMJ::CPGButton* bar = Local().operBar();
  std::vector<ui::CButton*> buttons = BarButtons(*bar);
  ASSERT_GE(buttons.size(), 2u);
  const bool take = opening || answers++ % 2 == 0;
  if (!take) {
    ++seen.claimsPassed;
    flow.host().Tap(support::ClientFlow::Centre(*buttons.front()));
    return;
  }
  ++seen.claimsTaken;
  flow.host().Tap(support::ClientFlow::Centre(*buttons[1]));
  // The server's answer may take the bar down within these frames: it is looked at only while it is shown.
  const engine::Ref<CSMJ::CPGButton> keep(bar);
  flow.Frames(2);
  if (Local().operBar() != bar) {
    return;
  }
  engine::Layer* chooser = bar->m_pChiLayer ? static_cast<engine::Layer*>(bar->m_pChiLayer.get())
                                            : static_cast<engine::Layer*>(bar->m_pGangLayer.get());
  if (chooser != nullptr) {
    ++seen.choosers;
    std::function<engine::Node*(engine::Node*)> firstButton = [&](engine::Node* node) -> engine::Node* {
      for (const auto& child : node->Children()) {
        if (dynamic_cast<ui::CButton*>(child.get()) != nullptr) {
          return child.get();
        }
        if (engine::Node* inner = firstButton(child.get())) {
          return inner;
        }
      }
      return nullptr;
    };
    if (engine::Node* option = firstButton(chooser)) {
      flow.host().Tap(support::ClientFlow::Centre(*option));
    }
  }
}

// Lets a tile go by touch: the server's choice, by a tap to lift it and a second to send it, or by a drag.
inline void DiscardByTouch(support::ClientFlow& flow, Seen& seen, ChangshaGame& game, int chair) {
  const std::uint8_t tile = game.ChooseDiscard(chair);
  CSMJ::MJCard* card = nullptr;
  for (const auto& candidate : Local().handCards()) {
    if (candidate->m_cbCard == tile) {
      card = candidate.get();
    }
  }
  ASSERT_NE(card, nullptr) << "the server's tile is in the hand on screen";
  const engine::Size size = card->ContentSize();
  const engine::Vec2 at = card->ConvertToWorldSpace({size.width / 2, size.height / 2});
  if ((seen.tapDiscards + seen.dragDiscards) % 2 == 0) {
    flow.host().Tap(at);
    flow.Frames(1);
    EXPECT_TRUE(card->m_bSelected);
    flow.host().Tap(card->ConvertToWorldSpace({size.width / 2, size.height / 2}));
    ++seen.tapDiscards;
  } else {
    flow.host().TouchDown(at);
    flow.host().TouchMove({at.x + 10, at.y + 60});
    flow.host().TouchMove({at.x + 20, at.y + 200});
    flow.host().TouchUp({at.x + 20, at.y + 200});
    ++seen.dragDiscards;
  }
}

// Taps a button of the end panel: the sheet's layout button of a won hand, or the drawn hand's picture, which
// comes after its animation.
inline void TapEndButton(support::ClientFlow& flow, const std::string& sheetButton, const std::string& drawnButton) {
  engine::Node* next = nullptr;
  ASSERT_TRUE(flow.WaitFor(
      [&] {
        engine::Node* found = engine::Director::instance().RunningScene()->FindByName(sheetButton);
        next = found != nullptr && found->IsVisibleOnScreen() ? found : nullptr;
        return next != nullptr ||
               flow.CountVisible([&](const engine::Node& node) { return node.PictureName() == drawnButton; }) > 0;
      },
      300));
  if (next != nullptr) {
    flow.host().Tap(support::ClientFlow::Centre(*next));
  } else {
    ASSERT_TRUE(flow.TapPicture(drawnButton));
  }
}

}  // namespace changsha_flow
