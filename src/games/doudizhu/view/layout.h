// Where things stand on the Dou Di Zhu table, by view seat (0 bottom, the local player; 1 right; 2 left).
#pragma once

#include <array>

#include "engine/scene/geometry.h"

namespace DDZ {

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

// The point of a view seat on the current window; views outside 0-2 give the origin.
engine::Vec2 SeatPoint(const SeatPoints& points, int view);
inline engine::Vec2 SeatScorePos(int view) {
  return SeatPoint(kSeatScorePoints, view);
}

}  // namespace DDZ
