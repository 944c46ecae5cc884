/*
 * Places seats in the window: a view outside the point list gets a default-constructed position.
 */
#include "games/doudizhu/view/layout.h"

#include "games/doudizhu/view/screen.h"

namespace DDZ {

engine::Vec2 SeatPoint(const SeatPoints& points, int view) {
  if (view < 0 || view >= static_cast<int>(points.size())) {
    return {};
  }
  return points[view].At(Win(), S());
}

}  // namespace DDZ
