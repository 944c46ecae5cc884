// The press of a big lobby card (a game button, a room item): the picture shrinks while pressed, a sideways drag
// of more than 20 gives the touch to the list it scrolls, and a release while pressed is a click.
#pragma once

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace lobby {

class PressTracker {
 public:
  static constexpr float kPressedScale = 0.95f;
  static constexpr float kDragCancel = 20;

  // Claims the touch when it lies inside the owner's content; the picture shrinks.
  bool Began(const engine::Node& owner, engine::Node* picture, const engine::Touch& touch);
  void Moved(engine::Node* picture, const engine::Touch& touch);
  // True when the release is a click. The picture is restored either way.
  bool Ended(engine::Node* picture);
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

}  // namespace lobby
