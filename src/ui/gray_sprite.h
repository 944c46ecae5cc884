// A sprite drawn in grey with its own alpha: the look of a disabled button.
#pragma once

#include <string_view>

#include "engine/widget/sprite.h"

namespace ui {

class CGraySprite : public engine::Sprite {
 public:
  // Null when the picture or frame is missing.
  static engine::Ref<CGraySprite> create(std::string_view file);
  static engine::Ref<CGraySprite> createWithSpriteFrameName(std::string_view name);

  // Shows the rectangle of the texture (pixels from its top-left corner) in grey; false without a texture.
  virtual bool initWithTexture(engine::Texture* texture, engine::Rect rect, std::string_view pictureName = {});
};

}  // namespace ui
