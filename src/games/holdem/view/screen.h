// The area every Hold'em widget places itself in: the table is laid out for 1334 x 750 points and the table layer
// scales that area into the window.
#pragma once

#include "engine/scene/geometry.h"

namespace Holdem {

inline constexpr engine::Size kDesignSize{1334, 750};

inline engine::Size Win() {
  return kDesignSize;
}

}  // namespace Holdem
