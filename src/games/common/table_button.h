// A table's picture button that shrinks while pressed, as every table has in its corners and on its edges.
#pragma once

#include <functional>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "ui/button.h"

namespace games {

// A round button on a table's right edge, in window points from the top-right corner (not scaled).
struct EdgeButton {
  const char* picture;
  float fromRight;
  float fromTop;
  bool belowMiddle = false;  // `fromTop` counts down from the window's middle instead
};

// Where an edge button stands in a window of the size.
inline engine::Vec2 EdgeButtonPoint(const EdgeButton& button, engine::Size window) {
  const float top = button.belowMiddle ? window.height / 2 : window.height;
  return {window.width - button.fromRight, top - button.fromTop};
}

// Adds the button to the parent at the position; a touch calls the click. Nothing when the picture is missing.
ui::CButton* AddTableButton(engine::Node& parent, const char* picture, engine::Vec2 position,
                            std::function<void()> click, int z = 0);

}  // namespace games
