// The spinning tray of a big catch: it pops up near the catcher's cannon with the gain swinging on it, and goes
// after a few seconds.
#pragma once

#include "engine/scene/node.h"

namespace Fish {

class BonusTray {
 public:
  static constexpr int kZOrder = 2;

  // The tray of the seat's gain, on the table; null without its picture.
  static engine::Ref<engine::Node> create(engine::Node* table, int seat, int gain);
};

}  // namespace Fish
