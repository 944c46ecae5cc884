// Where each seat view of a Hunan mahjong table puts its head, marks, hand, melds and discards, and how opening-hand
// wins show: one row a view (0 the local player at the bottom, 1 right, 2 top, 3 left).
#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace MJ {

// A window measure: w x the window width (or h x its height) + s x the screen scale + sw x the horizontal one.
struct Measure {
  float window = 0;
  float s = 0;
  float sw = 0;
};
struct SeatPoint {
  Measure x;
  Measure y;
  engine::Vec2 At() const;
};

struct SeatLayout {
  SeatPoint ready;
  SeatPoint headBk;
  SeatPoint hand;
  engine::Vec2 meldStep;      // times s
  engine::Vec2 handStep;      // times s
  engine::Vec2 gapStep;       // times s, added before the drawn tile
  engine::Vec2 gapStepFixed;  // unscaled, added before the drawn tile
  SeatPoint discard;
  engine::Vec2 discardPerRow;     // times s
  engine::Vec2 discardPerRowCol;  // times s, for row + column
  SeatPoint discardSign;
  engine::Vec2 banker;   // from the head background, times s
  engine::Vec2 birder;   // from the head background, times s
  engine::Vec2 offline;  // from the head background, times s
  SeatPoint operation;   // the seat's operation animation
  // The head's parts from the head background, times s.
  engine::Vec2 head;
  engine::Vec2 gold;
  engine::Vec2 name;
  engine::Vec2 vip;
  // The opening-hand animations: their offset from seven tiles along the hand, and the first tag's offset from the
  // head background.
  engine::Vec2 openingOffset;
  engine::Vec2 firstTag;
  // Further tags 1 to 3, relative to the first.
  std::array<engine::Vec2, 3> moreTags;
  // By the number of types (1 to 4): each animation's shift along x, and the scale they share.
  std::array<std::array<float, 4>, 4> openingShift;
  std::array<float, 4> openingScale;
};

inline constexpr int kSeats = 4;
using SeatLayouts = std::array<SeatLayout, kSeats>;

// The family's geometry as the first of its games lays it out; a later game copies it and moves what differs.
const SeatLayouts& HunanSeatLayouts();

// The row of a view; a view outside 0 to 3 reads row 0.
const SeatLayout& LayoutOf(const SeatLayouts& layouts, int view);

}  // namespace MJ
