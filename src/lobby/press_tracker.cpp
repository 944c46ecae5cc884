/*
 * Keeps the press state for a node that handles its own touches, which passes itself and its
 * picture into each call.
 */
#include "lobby/press_tracker.h"

#include <cmath>

namespace lobby {

bool PressTracker::Began(const engine::Node& owner, engine::Node* picture, const engine::Touch& touch) {
  const engine::Size size = owner.ContentSize();
  const engine::Rect inside(0, 0, size.width, size.height);
  if (!owner.IsVisibleOnScreen() || !inside.ContainsPoint(owner.ConvertTouchToNodeSpace(touch))) {
    return false;
  }
  if (picture != nullptr) {
    picture->SetScale(kPressedScale);
  }
  // Only this sets the flag, so a press lost to a drag stays lost until the next touch.
  pressed_ = true;
  return true;
}

void PressTracker::Moved(engine::Node* picture, const engine::Touch& touch) {
  if (!pressed_) {
    return;
  }
  // Measured on the screen, as the finger moved.
  if (std::fabs(touch.ScreenLocation().x - touch.StartScreenLocation().x) > kDragCancel) {
    if (picture != nullptr) {
      picture->SetScale(1);
    }
    pressed_ = false;
  }
}

bool PressTracker::Ended(engine::Node* picture) {
  // Read before the reset below; after a drag beyond the limit it is already false.
  const bool click = pressed_;
  if (picture != nullptr) {
    picture->SetScale(1);
  }
  pressed_ = false;
  return click;
}

}  // namespace lobby
