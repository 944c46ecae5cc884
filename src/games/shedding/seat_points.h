// Where things stand on a three-seat shedding table, by view seat (0 bottom, the local player; 1 right; 2 left).
#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace shedding {

// A point given as a share of the window plus an offset in scaled points: x = wx w + dx s, y = hy h + dy s.
struct TablePoint {
  float wx = 0;
  float dx = 0;
  float hy = 0;
  float dy = 0;

  engine::Vec2 At(engine::Size window, float s) const {
    return {wx * window.width + dx * s, hy * window.height + dy * s};
  }
};

// One point a view seat, indexed by view.
using SeatPoints = std::array<TablePoint, 3>;

// Where a seat's gold change rises on the end panel, and where a knockout match shows a seat's score.
inline constexpr SeatPoints kSeatScorePoints = {{
    {0, 60, 0, 260},
    {1, -65, 1, -220},
    {0, 65, 1, -220},
}};

// The seat views' points (views 0, 1, 2): ready mark, head and its frame, an opponent's card count, shown play,
// pass mark and call sign.
inline constexpr SeatPoints kReadyPoints = {{{0.5f, 0, 0.5f, -100}, {1, -250, 1, -250}, {0, 250, 1, -250}}};
inline constexpr SeatPoints kHeadPoints = {{{0, 65, 0, 252}, {1, -67, 1, -225}, {0, 67, 1, -225}}};
inline constexpr SeatPoints kHandCardPoints = {{{0, 0, 0, 0}, {1, -145, 1, -255}, {0, 145, 1, -255}}};
inline constexpr SeatPoints kPushCardPoints = {{{0, 0, 0, 0}, {1, -145, 1, -200}, {0, 30, 1, -250}}};
inline constexpr SeatPoints kPassPoints = {{{0.5f, 0, 0, 300}, {1, -250, 1, -250}, {0, 250, 1, -250}}};
inline constexpr SeatPoints kCallSignPoints = {{{0.5f, 0, 0.5f, -100}, {1, -250, 1, -250}, {0, 250, 1, -250}}};
// The clock beside the head, by view: x offset from the head, times s (y is 20 s below it for all).
inline constexpr std::array<float, 3> kClockOffsetX = {110, -135, 135};

// The chat bubbles by the sender's view: where they stand and which way they point.
inline constexpr SeatPoints kBubblePoints = {{{0, 130, 1, -510}, {1, -139, 1, -230}, {0, 130, 1, -230}}};

// The point of a view seat on the current window; views outside 0-2 give the origin.
engine::Vec2 SeatPoint(const SeatPoints& points, int view);
inline engine::Vec2 SeatScorePos(int view) {
  return SeatPoint(kSeatScorePoints, view);
}

}  // namespace shedding
