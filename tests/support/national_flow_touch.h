// The touches the national mahjong flows share: the operation bar's buttons, a hand tile found by its byte, and a
// tile let go by a tap to lift it and a second to send it, or by a drag above the line, in turn.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "games/mahjong/view/national_local_seat.h"
#include "support/client_flow.h"
#include "ui/button.h"

namespace support {

inline std::vector<ui::CButton*> NationalBarButtons(MJ::NationalBar& bar) {
  std::vector<ui::CButton*> buttons;
  for (const auto& child : bar.Children()) {
    if (auto* button = dynamic_cast<ui::CButton*>(child.get())) {
      buttons.push_back(button);
    }
  }
  return buttons;
}

inline MJ::NationalTile* NationalCardOf(MJ::NationalLocalSeat& local, std::uint8_t tile) {
  for (const auto& card : local.handCards()) {
    if (card->m_cbCard == tile && card->m_bCanSelect) {
      return card.get();
    }
  }
  return nullptr;
}

// Taps when as many taps as drags have let tiles go, else drags; counts which it did.
inline void NationalDiscardByTouch(ClientFlow& flow, MJ::NationalLocalSeat& local, std::uint8_t tile, int& taps,
                                   int& drags) {
  MJ::NationalTile* card = NationalCardOf(local, tile);
  ASSERT_NE(card, nullptr) << "the server's tile is in the hand on screen";
  const engine::Vec2 at = ClientFlow::Centre(*card);
  if ((taps + drags) % 2 == 0) {
    flow.host().Tap(at);
    flow.Frames(1);
    EXPECT_TRUE(card->m_bSelected);
    flow.host().Tap(ClientFlow::Centre(*card));
    ++taps;
  } else {
    flow.host().TouchDown(at);
    flow.host().TouchMove({at.x + 10, at.y + 60});
    flow.host().TouchMove({at.x + 20, at.y + 200});
    flow.host().TouchUp({at.x + 20, at.y + 200});
    ++drags;
  }
}

// Taps the bar's button for every other offer (the first of a choice when it opens one) and passes the rest; false
// when the bar has nothing to answer.
inline bool NationalAnswerBar(ClientFlow& flow, MJ::NationalLocalSeat& local, int& answers, int& taken, int& passed) {
  MJ::NationalBar* bar = local.bar();
  if (bar == nullptr) {
    return false;
  }
  std::vector<ui::CButton*> buttons = NationalBarButtons(*bar);
  if (buttons.size() < 2) {
    return false;
  }
  const bool take = answers++ % 2 == 0;
  flow.host().Tap(ClientFlow::Centre(*buttons[take ? 1 : 0]));
  flow.Frames(2);
  if (MJ::NationalBar* still = local.bar(); still != nullptr && still->m_pSelectLayer) {
    for (const auto& child : still->m_pSelectLayer->Children()) {
      if (auto* option = dynamic_cast<ui::CButton*>(child.get())) {
        flow.host().Tap(ClientFlow::Centre(*option));
        break;
      }
    }
  }
  ++(take ? taken : passed);
  return true;
}

}  // namespace support
