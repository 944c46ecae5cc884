// The area every Hold'em widget places itself in: the table sets a design size of 1334 x 750 points, which the frame
// stretches in one direction to cover the screen, so that the window's width and height are the table's own.
#pragma once

#include "engine/scene/director.h"
#include "engine/scene/geometry.h"

namespace Holdem {

inline constexpr engine::Size kDesignSize{1334, 750};

// The window size (w, h) in points.
inline engine::Size Win() {
  return engine::Director::instance().WinSize();
}

}  // namespace Holdem
