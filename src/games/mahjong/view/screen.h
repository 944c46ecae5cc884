// The two measures every mahjong widget places itself by: the screen scale and the window size in points.
#pragma once

#include "engine/scene/director.h"
#include "ui/screen_scale.h"

namespace MJ {

// The screen scale s that sizes and offsets are multiplied by.
inline float S() {
  return ui::ScreenScale();
}

// The window size (w, h) in points.
inline engine::Size Win() {
  return engine::Director::instance().WinSize();
}

}  // namespace MJ
