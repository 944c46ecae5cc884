/*
 * Works out a seat's position from the window size and scale at each call.
 */
#include "games/shedding/seat_points.h"

#include "games/common/screen.h"

namespace shedding {

engine::Vec2 SeatPoint(const SeatPoints& points, int view) {
  if (view < 0 || view >= static_cast<int>(points.size())) {
    return {};
  }
  return points[view].At(games::Win(), games::S());
}

}  // namespace shedding
