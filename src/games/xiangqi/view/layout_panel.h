// The common ground of the Chinese chess panels built from layout files: loading a layout into a touch group
// stretched to the window, finding its children and binding its buttons.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/layout/widget.h"
#include "engine/scene/ref.h"

namespace CCHESS {

// The layout in a new touch group: its child "bk_layer" scaled by the stretch (a, b), every other child of its root
// moved to its own position times (a, b). Null when the file cannot be read.
engine::Ref<engine::ui::TouchGroup> LoadStretchedLayout(std::string_view file);

// Binds the named button: every touch phase it reports calls `report` on the next frame (the buttons act on the
// press), as long as the button is on stage. False when the layout has no such child.
bool BindLayoutButton(engine::Node* root, std::string_view name, std::function<void()> report);

// Sets the text of a named text or digit label; shows or hides a named child. Missing children are skipped.
void SetLayoutText(engine::Node* root, std::string_view name, const std::string& text);
void SetLayoutShown(engine::Node* root, std::string_view name, bool shown);

}  // namespace CCHESS
