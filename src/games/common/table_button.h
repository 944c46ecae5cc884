// A table's picture button that shrinks while pressed, as every table has in its corners and on its edges.
#pragma once

#include <functional>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"
#include "ui/button.h"

namespace games {

// Adds the button to the parent at the position; a touch calls the click. Nothing when the picture is missing.
ui::CButton* AddTableButton(engine::Node& parent, const char* picture, engine::Vec2 position,
                            std::function<void()> click, int z = 0);

}  // namespace games
