// A parent for many sprites of one texture, drawn in one batch; it grows past its first capacity.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class SpriteBatch : public Node {
 public:
  static Ref<SpriteBatch> Create(std::string_view file, std::size_t capacity = 29);
  static Ref<SpriteBatch> CreateWithTexture(Texture* texture, std::size_t capacity = 29);
  explicit SpriteBatch(Texture* texture) : texture_(texture) {}
  Texture* GetTexture() const { return texture_.get(); }

 private:
  Ref<Texture> texture_;
};

}  // namespace engine
