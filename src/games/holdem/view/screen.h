// The window size every Hold'em widget places itself by, in the table's design points.
#pragma once

#include "engine/scene/director.h"

namespace Holdem {

inline engine::Size Win() {
  return engine::Director::instance().WinSize();
}

}  // namespace Holdem
