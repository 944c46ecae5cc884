/*
 * Loads layout files fitted to the screen, and reaches their widgets by name for the panels of
 * this view. A panel first loads its layout, then binds buttons and sets texts on the group it got
 * back. Names that are not found are passed over, so one panel class can serve layouts with
 * different widgets.
 */
#include "games/xiangqi/view/layout_panel.h"

#include <utility>

#include "engine/layout/layout_reader.h"
#include "games/xiangqi/view/screen.h"

namespace CCHESS {

engine::Ref<engine::ui::TouchGroup> LoadStretchedLayout(std::string_view file) {
  engine::Ref<engine::ui::Widget> root = engine::ui::LayoutReader::Load(file);
  if (!root) {
    return nullptr;
  }
  const engine::Vec2 stretch = Stretch();
  for (const auto& child : root->Children()) {
    // Only the background is scaled, on top of its own scale. Other widgets just move, which keeps
    // their shape: with a stretch of 1.2 across, one at x = 100 goes to 120 at its old width.
    if (child->Name() == "bk_layer") {
      child->SetScaleX(child->ScaleX() * stretch.x);
      child->SetScaleY(child->ScaleY() * stretch.y);
    } else {
      const engine::Vec2 at = child->Position();
      child->SetPosition(at.x * stretch.x, at.y * stretch.y);
    }
  }
  auto group = engine::ui::TouchGroup::Create();
  group->AddWidget(root.get());
  return group;
}

// Returns false when the layout has no such widget. The listener does not look at the touch phase,
// so whichever phase arrives first schedules the report.
bool BindLayoutButton(engine::Node* root, std::string_view name, std::function<void()> report) {
  engine::ui::Widget* button = engine::ui::FindWidget(root, name);
  if (button == nullptr) {
    return false;
  }
  button->SetTouchEnabled(true);
  button->AddTouchEventListener([report = std::move(report)](engine::ui::Widget* sender, engine::ui::TouchEventType) {
    if (!sender->IsRunning() || !report) {
      return;
    }
    // Reported on the next frame: a panel that its report removes would otherwise hand this very touch on to
    // whatever lies below it. The phases of one frame make one report.
    sender->ScheduleOnce(
        "layout.report",
        [sender, report](float) {
          // Checked again because the panel may have been taken off the stage in the frame
          // between.
          if (sender->IsRunning()) {
            report();
          }
        },
        0);
  });
  return true;
}

void SetLayoutText(engine::Node* root, std::string_view name, const std::string& text) {
  engine::ui::Widget* widget = engine::ui::FindWidget(root, name);
  // A cast of null gives null, so a missing widget falls through both branches without effect.
  if (auto* label = dynamic_cast<engine::ui::TextLabel*>(widget)) {
    label->SetText(text);
  } else if (auto* atlas = dynamic_cast<engine::ui::AtlasText*>(widget)) {
    atlas->SetText(text);
  }
}

void SetLayoutShown(engine::Node* root, std::string_view name, bool shown) {
  if (engine::ui::Widget* widget = engine::ui::FindWidget(root, name)) {
    widget->SetVisible(shown);
  }
}

void ReplaceLayout(engine::Node* panel, engine::Ref<engine::ui::TouchGroup>& slot, std::string_view file) {
  if (slot) {
    slot->RemoveFromParent();
  }
  // The slot is the caller's own member. After a failed load it is null and the old layout is
  // already gone, so callers test it before binding.
  slot = LoadStretchedLayout(file);
  if (slot) {
    panel->AddChild(slot, kLayoutZ);
  }
}

}  // namespace CCHESS
