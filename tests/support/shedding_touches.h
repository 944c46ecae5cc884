// The touches a flow plays at a shedding table's local hand: a free lead of the lowest card by a drag or by a slide
// and a tap, and a single too low to beat that the push button refuses.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

#include "engine/scene/geometry.h"
#include "support/client_flow.h"

namespace support {

// Leads the lowest card at `lowest`: on an even turn it is dragged above the line; on an odd one a slide from the
// point `next` gives (the card before it, when the hand has one) over it toggles both and sliding back clears them,
// then the lowest is tapped and pushed.
template <class Local>
void LeadLowestByTouches(ClientFlow& flow, const Local& local, int turn, engine::Vec2 lowest,
                         const std::function<engine::Vec2()>& next, const std::string& pushPicture) {
  if (turn % 2 == 0) {
    flow.host().TouchDown(lowest);
    flow.host().TouchMove({lowest.x, 260});
    flow.host().TouchMove({lowest.x, 330});
    flow.host().TouchUp({lowest.x, 330});
    return;
  }
  if (next) {
    for (int pass = 0; pass < 2; ++pass) {
      flow.host().TouchDown(next());
      flow.host().TouchMove(lowest);
      flow.host().TouchUp(lowest);
      EXPECT_EQ(local.GetSelectCardBytes().size(), pass == 0 ? 2u : 0u);
    }
  }
  flow.host().Tap(lowest);
  flow.Frames(1);
  ASSERT_TRUE(flow.TapPicture(pushPicture));
}

// Pushes the card at `card` alone, which the rules refuse: the server's hand keeps `before` cards and the turn
// stays with `chair`; the card is tapped down again.
template <class ServerGame>
void ExpectPushRefused(ClientFlow& flow, const ServerGame& game, int chair, std::size_t before, engine::Vec2 card,
                       const std::string& pushPicture) {
  flow.host().Tap(card);
  flow.Frames(1);
  ASSERT_TRUE(flow.TapPicture(pushPicture));
  flow.Frames(10);
  EXPECT_EQ(game.hand(chair).size(), before);
  EXPECT_EQ(game.turn(), chair);
  flow.host().Tap(card);
}

}  // namespace support
