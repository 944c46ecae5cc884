// The two measures every table widget places itself by: the screen scale and the window size in points.
#pragma once

#include "engine/scene/director.h"
#include "ui/screen_scale.h"

namespace games {

// The screen scale s that sizes and offsets are multiplied by.
inline float S() {
  return ui::ScreenScale();
}

// The window size (w, h) in points.
inline engine::Size Win() {
  return engine::Director::instance().WinSize();
}

// The horizontal screen scale sw: the window's long side over the design's 1024 points.
inline float SW() {
  const engine::Size w = Win();
  return (w.width > w.height ? w.width : w.height) / 1024;
}

}  // namespace games
