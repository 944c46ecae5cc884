/*
 * Shows a rectangle of a texture as a quad of the node's content size. The factories that take a
 * picture return null when it isn't there, and otherwise end in the three-argument SetTexture,
 * which stores texture, name and rectangle together. Setting the rectangle also sets the content
 * size. Draw turns the rectangle into texture coordinates, applies the flips and passes on the
 * chosen shader.
 */
#include "engine/widget/sprite.h"

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {

Ref<Sprite> Sprite::Create() {
  return MakeRef<Sprite>();
}

Ref<Sprite> Sprite::Create(std::string_view file) {
  Texture* texture = TextureCache::instance().Add(file);
  if (texture == nullptr) {
    return nullptr;
  }
  auto sprite = MakeRef<Sprite>();
  sprite->SetTexture(texture, {0, 0, texture->ContentSize().width, texture->ContentSize().height}, std::string(file));
  return sprite;
}

Ref<Sprite> Sprite::Create(std::string_view file, Rect rect) {
  Texture* texture = TextureCache::instance().Add(file);
  if (texture == nullptr) {
    return nullptr;
  }
  auto sprite = MakeRef<Sprite>();
  sprite->SetTexture(texture, rect, std::string(file));
  return sprite;
}

Ref<Sprite> Sprite::CreateWithFrameName(std::string_view name) {
  // A failed lookup passes null on, and CreateWithFrame turns it into a null sprite.
  return CreateWithFrame(SpriteFrameCache::instance().Find(name));
}

Ref<Sprite> Sprite::CreateWithFrame(SpriteFrame* frame) {
  if (frame == nullptr) {
    return nullptr;
  }
  auto sprite = MakeRef<Sprite>();
  sprite->SetSpriteFrame(frame);
  return sprite;
}

Ref<Sprite> Sprite::CreateWithTexture(Texture* texture) {
  if (texture == nullptr) {
    return nullptr;
  }
  return CreateWithTexture(texture, {0, 0, texture->ContentSize().width, texture->ContentSize().height});
}

Ref<Sprite> Sprite::CreateWithTexture(Texture* texture, Rect rect) {
  if (texture == nullptr) {
    return nullptr;
  }
  auto sprite = MakeRef<Sprite>();
  sprite->SetTexture(texture, rect, texture->Key());
  return sprite;
}

Sprite::Sprite() {
  SetAnchorPoint({0.5f, 0.5f});
}

void Sprite::SetTexture(Texture* texture) {
  if (texture == nullptr) {
    // Null drops the texture but leaves the rectangle and content size, so the node keeps its
    // layout and Draw does nothing.
    texture_ = nullptr;
    return;
  }
  SetTexture(texture, {0, 0, texture->ContentSize().width, texture->ContentSize().height}, texture->Key());
}

void Sprite::SetTexture(Texture* texture, Rect rect, std::string pictureName) {
  texture_ = texture;
  picture_ = std::move(pictureName);
  SetTextureRect(rect);
}

void Sprite::SetTextureRect(Rect rect) {
  rect_ = rect;
  // Replaces any content size set before. To stretch the picture, set the size after the texture,
  // rectangle or frame.
  SetContentSize(rect.size);
}

void Sprite::SetSpriteFrame(SpriteFrame* frame) {
  // A null frame leaves the current picture in place.
  if (frame != nullptr) {
    SetTexture(frame->GetTexture(), frame->TextureRect(), frame->Name());
  }
}

bool Sprite::SetSpriteFrame(std::string_view name) {
  SpriteFrame* frame = SpriteFrameCache::instance().Find(name);
  if (frame == nullptr) {
    return false;
  }
  SetSpriteFrame(frame);
  return true;
}

// Builds a new frame from the current texture, rectangle and name, or returns null without a
// texture. Flips and grey belong to the sprite and aren't carried over.
Ref<SpriteFrame> Sprite::DisplayFrame() const {
  return texture_ ? SpriteFrame::Create(texture_.get(), rect_, picture_) : nullptr;
}

void Sprite::Draw(Renderer& renderer, const DrawContext& self) {
  if (!texture_ || self.opacity == 0) {
    return;
  }
  const float tw = texture_->ContentSize().width;
  const float th = texture_->ContentSize().height;
  // In a 256 by 128 texture, the rectangle {64, 32, 32, 16} gives u from 0.25 to 0.375, vTop 0.25
  // and vBottom 0.375.
  float u0 = rect_.MinX() / tw;
  float u1 = rect_.MaxX() / tw;
  // Texture rows run top-down: the quad's bottom edge takes the rectangle's bottom row.
  float vBottom = rect_.MaxY() / th;
  float vTop = rect_.MinY() / th;
  // Flipping swaps texture coordinates and leaves the quad alone, so position, anchor and bounds
  // don't change.
  if (flipX_) {
    std::swap(u0, u1);
  }
  if (flipY_) {
    std::swap(vBottom, vTop);
  }
  // The content size, not the rectangle's, sets the quad, so a size set later stretches the
  // picture.
  const Size size = ContentSize();
  renderer.DrawTexturedRect(texture_.get(), self.transform, {0, 0, size.width, size.height}, u0, vBottom, u1, vTop,
                            {self.color.r, self.color.g, self.color.b, self.opacity}, shader_);
}

}  // namespace engine
