// A point of a banker table's layout, as shares of the window and distances that grow with its scales:
// x = wx W + swx sw + sx s and y = hy H + sy s, with W x H the window, s the screen scale and sw the width scale.
#pragma once

#include "engine/scene/geometry.h"

namespace games {

struct TablePlace {
  float wx = 0;
  float swx = 0;
  float sx = 0;
  float hy = 0;
  float sy = 0;

  engine::Vec2 At(engine::Size win, float s, float sw) const {
    return {wx * win.width + swx * sw + sx * s, hy * win.height + sy * s};
  }
};

}  // namespace games
