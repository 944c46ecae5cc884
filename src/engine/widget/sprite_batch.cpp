#include "engine/widget/sprite_batch.h"

#include "engine/render/texture_cache.h"

namespace engine {

Ref<SpriteBatch> SpriteBatch::Create(std::string_view file, std::size_t capacity) {
  return CreateWithTexture(TextureCache::instance().Add(file), capacity);
}

Ref<SpriteBatch> SpriteBatch::CreateWithTexture(Texture* texture, std::size_t capacity) {
  // The renderer batches consecutive quads of one texture, so the capacity is only a first guess.
  return texture == nullptr ? nullptr : MakeRef<SpriteBatch>(texture);
}

}  // namespace engine
