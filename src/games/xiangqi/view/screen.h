// The measures every Chinese chess widget places itself by: the screen scale, the window size and the layout
// stretch, and the screen turns of the portrait table, which the client frame plugs in.
#pragma once

#include <functional>

#include "engine/scene/geometry.h"
#include "games/common/screen.h"

namespace CCHESS {

using games::S;
using games::Win;

// What the table asks of the client frame: a design size (which turns the screen to its orientation), a turn back
// to landscape or to portrait, and the stretch (a, b) by which the fitted window exceeds the design size.
struct ScreenFrame {
  std::function<void(float width, float height)> setDesignSize;
  std::function<void(bool landscape)> turnScreen;
  std::function<engine::Vec2()> stretch;
};

// Empty functions do nothing and stretch by (1, 1).
void SetScreenFrame(ScreenFrame frame);
const ScreenFrame& GetScreenFrame();
// The layout stretch factors (a for the width, b for the height).
engine::Vec2 Stretch();

// The design size of the portrait table.
inline constexpr float kDesignWidth = 720;
inline constexpr float kDesignHeight = 1280;

}  // namespace CCHESS
