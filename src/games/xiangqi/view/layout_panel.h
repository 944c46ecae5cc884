// The common ground of the Chinese chess panels built from layout files: loading a layout into a touch group
// stretched to the window, finding its children and binding its buttons.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/layout/widget.h"
#include "engine/scene/ref.h"

namespace CCHESS {

// The level a panel's layout stands at above the panel's own children.
inline constexpr int kLayoutZ = 2;

// The layout in a new touch group: its child "bk_layer" scaled by the stretch (a, b), every other child of its root
// moved to its own position times (a, b). Null when the file cannot be read.
engine::Ref<engine::ui::TouchGroup> LoadStretchedLayout(std::string_view file);

// Binds the named button: every touch phase it reports calls `report` on the next frame (the buttons act on the
// press), as long as the button is on stage. False when the layout has no such child.
bool BindLayoutButton(engine::Node* root, std::string_view name, std::function<void()> report);

// Sets the text of a named text or digit label; shows or hides a named child. Missing children are skipped.
void SetLayoutText(engine::Node* root, std::string_view name, const std::string& text);
void SetLayoutShown(engine::Node* root, std::string_view name, bool shown);

// Puts a fresh copy of the layout file on the panel at kLayoutZ in place of the copy the slot held; the slot is null
// afterwards, and nothing added, when the file cannot be read.
void ReplaceLayout(engine::Node* panel, engine::Ref<engine::ui::TouchGroup>& slot, std::string_view file);

// Calls the panel's callback with the event. The callback may remove the panel: the panel, and the callback with
// it, live until the call returns.
template <class Event>
void ReportKeptAlive(engine::Node* panel, const std::function<void(Event)>& callback, Event event) {
  engine::Ref<engine::Node> keep(panel);
  const std::function<void(Event)> call = callback;
  if (call) {
    call(event);
  }
}

}  // namespace CCHESS
