// What TRSX flows share: finding the table on screen and the server's game, sitting down, an arrangement by dragging
// cards or by the hint, and the screen compared with the server's hands, groups and gold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "games/trsx/rules/arrangement.h"
#include "games/trsx/view/tieren_game.h"
#include "games/trsx/view/tieren_player0.h"
#include "protocol/lobby.h"
#include "services/net_manage_interface.h"
#include "services/user_interface.h"
#include "standin/standin_server.h"
#include "standin/trsx_game.h"
#include "support/client_flow.h"
#include "support/find_node.h"
#include "support/flow_find.h"
#include "trsx/drawn_above.h"

namespace trsx_flow {

inline TRSX::CTieRenGame* Game() {
  return support::FindOnStage<TRSX::CTieRenGame>();
}
inline TRSX::CTieRenPlayer0& Local() {
  return static_cast<TRSX::CTieRenPlayer0&>(*Game()->seat(0));
}
inline standin::TrsxGame* ServerGame(support::ClientFlow& flow, int* chair = nullptr) {
  return support::LocalGame<standin::TrsxGame>(flow, chair);
}

inline bool Tap(support::ClientFlow& flow, const engine::Node* node) {
  if (node == nullptr || !node->IsVisibleOnScreen()) {
    return false;
  }
  flow.host().Tap(support::ClientFlow::Centre(*node));
  flow.Frames(2);
  return true;
}

inline void SitDown(support::ClientFlow& flow) {
  ASSERT_TRUE(flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined(); }, 600));
  plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
  enter.gameId = plovex::kPidTrsx;
  enter.grade = 1;
  INetManage::shareNetMgr()->SendToLobby(enter);
  ASSERT_TRUE(flow.WaitFor([] { return Game() != nullptr && !Local().handCards().empty(); }, 900));
}

inline TRSX::Cards Bytes(const games::CBankerSeat::CardList& cards) {
  TRSX::Cards out;
  for (const auto& card : cards) {
    out.push_back(card->card());
  }
  return out;
}

// Drags a card by touches: down on it, a few moves, up at the point.
inline void Drag(support::ClientFlow& flow, const engine::Node& card, engine::Vec2 to) {
  const engine::Vec2 from = support::ClientFlow::Centre(card);
  flow.host().TouchDown(from);
  flow.Frames(1);
  for (int step = 1; step <= 4; ++step) {
    const float t = static_cast<float>(step) / 4;
    flow.host().TouchMove({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    flow.Frames(1);
  }
  flow.host().TouchUp(to);
  flow.Frames(2);
}

// A tap on a card: down and up on its middle.
inline void TapCard(support::ClientFlow& flow, const engine::Node& card) {
  const engine::Vec2 at = support::ClientFlow::Centre(card);
  flow.host().TouchDown(at);
  flow.Frames(1);
  flow.host().TouchUp(at);
  flow.Frames(2);
}

// Each card in exactly one place: the hand or one slot, and every slotted card resting on its slot where the player
// sees it: shown, drawn on the slots' board, its middle on the slot's point.
inline void ExpectCardsInOnePlace(const TRSX::CTieRenPlayer0& local) {
  std::vector<const games::CBankerCard*> seen;
  for (const auto& card : local.handCards()) {
    seen.push_back(card.get());
  }
  for (int slot = 0; slot < TRSX::kSlotCount; ++slot) {
    if (const auto& card = local.slots()[static_cast<std::size_t>(slot)]) {
      seen.push_back(card.get());
      if (card->NumberOfRunningActions() == 0) {
        EXPECT_NEAR(card->PositionX(), local.SlotPosition(slot).x, 0.5f) << slot;
        EXPECT_NEAR(card->PositionY(), local.SlotPosition(slot).y, 0.5f) << slot;
        const engine::Rect box = support::WorldBox(*card);
        EXPECT_NEAR(box.origin.x + box.size.width / 2, local.SlotPosition(slot).x, 0.5f) << slot;
        EXPECT_NEAR(box.origin.y + box.size.height / 2, local.SlotPosition(slot).y, 0.5f) << slot;
      }
      EXPECT_TRUE(card->IsVisibleOnScreen()) << slot;
      ASSERT_NE(local.slotBoard(), nullptr);
      EXPECT_TRUE(TRSX::DrawnAbove(*card, *local.slotBoard())) << "slot " << slot << " lies under the board";
    }
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(TRSX::kHandSize));
  std::sort(seen.begin(), seen.end());
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());
}

// The hand lies highest first from the left.
inline void ExpectHandInOrder(const TRSX::CTieRenPlayer0& local) {
  const auto& hand = local.handCards();
  for (std::size_t i = 1; i < hand.size(); ++i) {
    EXPECT_GT(hand[i - 1]->card(), hand[i]->card()) << i;
    if (hand[i]->NumberOfRunningActions() == 0 && hand[i - 1]->NumberOfRunningActions() == 0) {
      EXPECT_LT(hand[i - 1]->PositionX(), hand[i]->PositionX()) << i;
    }
  }
}

// Arranges the local hand: by the hint, a card taken back by a tap and put on again by a tap, and finish; or by
// a tap that places a card and one that takes it back, then dragging the hint's cards into their slots one by one
// (after a first card dropped off every slot, and a swap of two slotted cards) and finish. `shot` names a
// screenshot of placed cards. Arranging may end meanwhile (the server shows the groups of a player who came back too
// late): then it stops there.
inline void ArrangeByTouches(support::ClientFlow& flow, bool byHint, const std::function<void()>& shot = {}) {
  if (!Local().arranging()) {
    return;
  }
  TRSX::CTieRenPlayer0& local = Local();
  ASSERT_NE(local.buttonBar(), nullptr);
  ExpectHandInOrder(local);
  if (byHint) {
    ASSERT_TRUE(Tap(flow, local.buttonBar()->hintButton()));
    flow.Frames(40);
    if (!local.arranging()) {
      return;
    }
    ExpectCardsInOnePlace(local);
    if (shot) {
      shot();
    }
    // The pair's second card taken back by a tap, and put on the empty slot again by a tap.
    const std::uint8_t taken = local.slots()[2]->card();
    TapCard(flow, *local.slots()[2]);
    if (!local.arranging()) {
      return;
    }
    ASSERT_EQ(local.handCards().size(), 1u);
    EXPECT_EQ(local.handCards().front()->card(), taken);
    EXPECT_EQ(local.slots()[2], nullptr);
    ExpectCardsInOnePlace(local);
    TapCard(flow, *local.handCards().front());
    if (!local.arranging()) {
      return;
    }
    ASSERT_NE(local.slots()[2], nullptr);
    EXPECT_EQ(local.slots()[2]->card(), taken);
    ExpectCardsInOnePlace(local);
    ASSERT_TRUE(Tap(flow, local.buttonBar()->finishButton()));
    return;
  }
  const TRSX::Arrangement plan = TRSX::Hint(local.handBytes());
  // A tap puts the lowest card on the first slot, and a tap there takes it back into the hand's order.
  const std::uint8_t lowest = local.handCards().back()->card();
  TapCard(flow, *local.handCards().back());
  if (!local.arranging()) {
    return;
  }
  ASSERT_NE(local.slots()[0], nullptr);
  EXPECT_EQ(local.slots()[0]->card(), lowest);
  ExpectCardsInOnePlace(local);
  if (shot) {
    shot();
  }
  TapCard(flow, *local.slots()[0]);
  if (!local.arranging()) {
    return;
  }
  EXPECT_EQ(local.slots()[0], nullptr);
  EXPECT_EQ(local.handCards().size(), 6u);
  ExpectHandInOrder(local);
  // A card dropped far from the slots goes back to the hand.
  Drag(flow, *local.handCards().front(), {support::ClientFlow::Centre(*local.handCards().front()).x, 10});
  if (!local.arranging()) {
    return;
  }
  ExpectCardsInOnePlace(local);
  EXPECT_EQ(local.handCards().size(), 6u);
  ExpectHandInOrder(local);
  // Finish with slots empty does nothing.
  Tap(flow, local.buttonBar()->finishButton());
  EXPECT_TRUE(local.arranging());
  for (int slot = 0; slot < TRSX::kSlotCount; ++slot) {
    const std::uint8_t wanted = plan.slots[static_cast<std::size_t>(slot)];
    const auto found = std::find_if(local.handCards().begin(), local.handCards().end(),
                                    [wanted](const auto& card) { return card->card() == wanted; });
    ASSERT_NE(found, local.handCards().end());
    Drag(flow, **found, local.SlotPosition(slot));
    flow.Frames(15);
    if (!local.arranging()) {
      return;
    }
    ExpectCardsInOnePlace(local);
    ExpectHandInOrder(local);
  }
  // Two slotted cards of the three-card group swap back and forth.
  const std::uint8_t single = local.slots()[0]->card();
  Drag(flow, *local.slots()[0], local.SlotPosition(5));
  flow.Frames(15);
  if (!local.arranging()) {
    return;
  }
  ExpectCardsInOnePlace(local);
  const auto back = std::find_if(local.slots().begin(), local.slots().end(),
                                 [single](const auto& card) { return card && card->card() == single; });
  ASSERT_NE(back, local.slots().end());
  Drag(flow, **back, local.SlotPosition(0));
  flow.Frames(15);
  if (!local.arranging()) {
    return;
  }
  ExpectCardsInOnePlace(local);
  ASSERT_TRUE(Tap(flow, local.buttonBar()->finishButton()));
}

}  // namespace trsx_flow
