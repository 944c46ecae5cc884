/*
 * Turns optional picture names into sprites, passing a null name through as a null sprite. The
 * button factories build on those two calls, one for files and one for sprite frames.
 */
#include "ui/sprite_source.h"

#include "ui/gray_sprite.h"

namespace ui {

engine::Ref<engine::Sprite> SpriteFromFile(const char* file) {
  return file != nullptr ? engine::Sprite::Create(file) : nullptr;
}

engine::Ref<engine::Sprite> SpriteFromFrame(const char* name) {
  return name != nullptr ? engine::Sprite::CreateWithFrameName(name) : nullptr;
}

ButtonSprites ButtonSprites::FromFiles(const char* normal, const char* selected, const char* disabled) {
  engine::Ref<engine::Sprite> grey;
  // The grey copy is made only when no disabled name is given; a given name that is not found
  // leaves the picture null.
  if (disabled != nullptr) {
    grey = SpriteFromFile(disabled);
  } else if (normal != nullptr) {
    grey = CGraySprite::create(normal);
  }
  return {SpriteFromFile(normal), SpriteFromFile(selected), grey};
}

ButtonSprites ButtonSprites::FromFrames(const char* normal, const char* selected, const char* disabled) {
  engine::Ref<engine::Sprite> grey;
  if (disabled != nullptr) {
    grey = SpriteFromFrame(disabled);
  } else if (normal != nullptr) {
    grey = CGraySprite::createWithSpriteFrameName(normal);
  }
  return {SpriteFromFrame(normal), SpriteFromFrame(selected), grey};
}

}  // namespace ui
