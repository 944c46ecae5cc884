/*
 * Sets smoothing and wrapping on the cached texture, then cuts a sprite from it with the given
 * area.
 */
#include "games/common/tiled_sprite.h"

#include "engine/render/texture_cache.h"

namespace games {

engine::Ref<engine::Sprite> TiledSprite(std::string_view file, engine::Rect area, engine::Texture::Wrap vertical) {
  engine::Texture* texture = engine::TextureCache::instance().Add(file);
  if (texture == nullptr) {
    return nullptr;
  }
  texture->SetLinearFilter(true);
  // An area larger than the picture reads past its edge, and the wrap mode fills that part.
  texture->SetWrap(engine::Texture::Wrap::kRepeat, vertical);
  return engine::Sprite::CreateWithTexture(texture, area);
}

}  // namespace games
