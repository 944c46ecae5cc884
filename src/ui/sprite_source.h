// Sprites for widgets from an optional picture file or sprite-frame name.
#pragma once

#include "engine/widget/sprite.h"

namespace ui {

// Null when the name is null or nothing has it.
engine::Ref<engine::Sprite> SpriteFromFile(const char* file);
engine::Ref<engine::Sprite> SpriteFromFrame(const char* name);

// A button's three pictures; a grey copy of the normal one stands in for a disabled one not given.
struct ButtonSprites {
  engine::Ref<engine::Sprite> normal;
  engine::Ref<engine::Sprite> selected;
  engine::Ref<engine::Sprite> disabled;

  static ButtonSprites FromFiles(const char* normal, const char* selected, const char* disabled);
  static ButtonSprites FromFrames(const char* normal, const char* selected, const char* disabled);
};

}  // namespace ui
