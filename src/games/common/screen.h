// The two measures every table widget places itself by: the screen scale and the window size in points.
#pragma once

#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "ui/screen_scale.h"

namespace games {

// The screen scale s that sizes and offsets are multiplied by.
inline float S() {
  return ui::ScreenScale();
}

// The width scale sw: the window's long side over the 1024-point design width, which the side seats of the
// five-seat tables keep their distance from the edges by.
inline float SW() {
  const engine::Size win = engine::Director::instance().WinSize();
  return (win.width > win.height ? win.width : win.height) / 1024;
}

// The height scale sh: the window's height over the 768-point design height.
inline float SH() {
  return engine::Director::instance().WinSize().height / 768;
}

// The window size (w, h) in points.
inline engine::Size Win() {
  return engine::Director::instance().WinSize();
}

// The box a picture covers in its parent when it is drawn at `scale` from its point and anchor, whatever scale the
// node itself carries: the tables size their plates and heads by s at the moment they ask.
inline engine::Rect ScaledBox(const engine::Node& picture, float scale) {
  const engine::Size size = picture.ContentSize();
  const engine::Vec2 at = picture.Position();
  const engine::Vec2 anchor = picture.AnchorPoint();
  return {at.x - size.width * scale * anchor.x, at.y - size.height * scale * anchor.y, size.width * scale,
          size.height * scale};
}

}  // namespace games
