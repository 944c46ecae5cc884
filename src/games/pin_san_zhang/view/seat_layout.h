// Where each of the five views of the Pin San Zhang table puts its head and cards. View 0 is the local
// player at the bottom; views 1 to 4 go counter-clockwise from the right.
#pragma once

#include <array>

#include "games/banker/banker_table.h"
#include "games/banker/table_place.h"

namespace PSANZHANG {

inline constexpr int kViews = games::kBankerViews;

struct SeatLook {
  games::TablePlace headBk;  // the head plate, badges, gold, chat and score texts
  games::TablePlace head;    // where chips start and the pot flies to; the compare-target frame
  float firstCardFromBk;     // times s
  float cardStep;            // times s
  float cardScale;
  engine::Vec2 frameFromHead;  // not scaled
  engine::Vec2 speakerFromHead;
  bool speakerFlipped;
  float cardTypeShift;  // the hand-type animation from the next card's place, not scaled
};

inline constexpr std::array<SeatLook, kViews> kSeatLooks{{
    {{0.5f, 0, -135, 0, 106}, {0.5f, 0, -135, 0, 106}, 145, 85, 0.8f, {0, 0}, {0, 0}, false, 50},
    {{1, 0, -179, 0.5f, 0}, {1, 0, -234, 0.5f, 0}, -270, 63, 0.6f, {-55, -20}, {-130, 100}, false, -300},
    {{1, 0, -179, 1, -170}, {1, 0, -234, 1, -170}, -270, 63, 0.6f, {-55, 0}, {-130, 100}, false, -300},
    {{0, 119, 0, 1, -170}, {0, 0, 174, 1, -170}, 145, 63, 0.6f, {105, 0}, {140, 100}, true, 50},
    {{0, 119, 0, 0.5f, 0}, {0, 0, 174, 0.5f, 0}, 145, 63, 0.6f, {105, -20}, {140, 100}, true, 50},
}};

}  // namespace PSANZHANG
