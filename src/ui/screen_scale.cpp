/*
 * Returns the plugged-in source's scale if there is one, otherwise one worked out from the window:
 * 1024 by 576 gives 576 / 768 = 0.75.
 */
#include "ui/screen_scale.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace ui {

namespace {

std::function<float()>& Source() {
  static std::function<float()> source;
  return source;
}

}  // namespace

float ScreenScale() {
  if (const auto& source = Source()) {
    return source();
  }
  const engine::Size size = engine::Director::instance().WinSize();
  return std::min(size.width, size.height) / 768.0f;
}

void SetScreenScaleSource(std::function<float()> source) {
  Source() = std::move(source);
}

}  // namespace ui
