// A rectangle of a texture, in pixels from the texture's top-left corner, as sprites show it.
#pragma once

#include <string>

#include "engine/render/texture.h"

namespace engine {

class SpriteFrame : public Object {
 public:
  static Ref<SpriteFrame> Create(Texture* texture, Rect rect, std::string name = {});
  SpriteFrame(Texture* texture, Rect rect, std::string name) : texture_(texture), rect_(rect), name_(std::move(name)) {}

  Texture* GetTexture() const { return texture_.get(); }
  const Rect& TextureRect() const { return rect_; }
  const std::string& Name() const { return name_; }

 private:
  Ref<Texture> texture_;
  Rect rect_;
  std::string name_;
};

}  // namespace engine
