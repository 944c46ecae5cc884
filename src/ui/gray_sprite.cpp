/*
 * Makes sprites that draw part of a texture in grey. One factory loads a picture file and takes
 * the whole texture, the other finds a sprite frame and takes the frame's rectangle. Both give up
 * before creating a sprite when the lookup fails, and otherwise meet in initWithTexture.
 */
#include "ui/gray_sprite.h"

#include <string>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace ui {

engine::Ref<CGraySprite> CGraySprite::create(std::string_view file) {
  engine::Texture* texture = engine::TextureCache::instance().Add(file);
  if (texture == nullptr) {
    return nullptr;
  }
  auto sprite = engine::MakeRef<CGraySprite>();
  if (!sprite->initWithTexture(texture, {0, 0, texture->ContentSize().width, texture->ContentSize().height}, file)) {
    return nullptr;
  }
  return sprite;
}

engine::Ref<CGraySprite> CGraySprite::createWithSpriteFrameName(std::string_view name) {
  engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().Find(name);
  if (frame == nullptr) {
    return nullptr;
  }
  auto sprite = engine::MakeRef<CGraySprite>();
  // A frame's texture can hold other frames as well, so the frame's own rectangle is passed.
  if (!sprite->initWithTexture(frame->GetTexture(), frame->TextureRect(), name)) {
    return nullptr;
  }
  return sprite;
}

bool CGraySprite::initWithTexture(engine::Texture* texture, engine::Rect rect, std::string_view pictureName) {
  // Also covers a frame that has no texture, which the factory does not check itself.
  if (texture == nullptr) {
    return false;
  }
  SetTexture(texture, rect, std::string(pictureName));
  // Luminance 0.299 R + 0.587 G + 0.114 B, alpha kept: the renderer's grey shader.
  SetGrey(true);
  return true;
}

}  // namespace ui
