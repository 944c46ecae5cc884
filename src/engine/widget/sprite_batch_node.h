// A parent for many sprites of one texture, drawn in one batch; it grows past its first capacity.
#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class SpriteBatchNode : public Node {
 public:
  static Ref<SpriteBatchNode> Create(std::string_view file, std::size_t capacity = 29);
  static Ref<SpriteBatchNode> CreateWithTexture(Texture* texture, std::size_t capacity = 29);
  explicit SpriteBatchNode(Texture* texture) : texture_(texture) {}
  Texture* GetTexture() const { return texture_.get(); }

 private:
  Ref<Texture> texture_;
};

}  // namespace engine
