/*
 * Draws one picture as a three by three grid, so that its borders keep their size while the middle
 * takes up the rest. The factories find a texture and a rectangle of it and return null when the
 * lookup fails. The constructor stores the rectangle first, because the default insets are
 * computed from it. Draw then works out the grid again from the current content size, so resizing
 * needs no other call.
 */
#include "engine/widget/nine_slice.h"

#include <algorithm>

#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"

namespace engine {

Ref<NineSlice> NineSlice::Create(std::string_view file, Rect rect, Rect capInsets) {
  Texture* texture = TextureCache::instance().Add(file);
  if (texture == nullptr) {
    return nullptr;
  }
  // An empty rectangle, the default argument, selects the whole texture.
  if (rect.size.width <= 0 || rect.size.height <= 0) {
    rect = {0, 0, texture->ContentSize().width, texture->ContentSize().height};
  }
  return MakeRef<NineSlice>(texture, rect, capInsets, std::string(file));
}

Ref<NineSlice> NineSlice::CreateWithFrameName(std::string_view frame, Rect capInsets) {
  SpriteFrame* found = SpriteFrameCache::instance().Find(frame);
  if (found == nullptr) {
    return nullptr;
  }
  return MakeRef<NineSlice>(found->GetTexture(), found->TextureRect(), capInsets, std::string(frame));
}

NineSlice::NineSlice(Texture* texture, Rect rect, Rect capInsets, std::string picture)
    : texture_(texture), rect_(rect), picture_(std::move(picture)) {
  SetAnchorPoint({0.5f, 0.5f});
  SetCapInsets(capInsets);
  SetContentSize(rect.size);
}

// The insets describe the centre cell, relative to the picture's rectangle: the origin gives the
// left and top borders, the size the stretched part. A 90 by 60 picture with empty insets gets
// {30, 20, 30, 20}, which leaves 30 on the right and 20 at the bottom.
void NineSlice::SetCapInsets(Rect insets) {
  if (insets.size.width <= 0 || insets.size.height <= 0) {
    insets = {rect_.size.width / 3, rect_.size.height / 3, rect_.size.width / 3, rect_.size.height / 3};
  }
  insets_ = insets;
}

void NineSlice::Draw(Renderer& renderer, const DrawContext& self) {
  if (self.opacity == 0) {
    return;
  }
  const Size size = ContentSize();
  const float tw = texture_->ContentSize().width;
  const float th = texture_->ContentSize().height;
  // Source columns and rows in texture pixels (rows top-down), target ones in points (bottom-up).
  const float left = insets_.MinX();
  const float right = rect_.size.width - insets_.MaxX();
  const float top = insets_.MinY();
  const float bottom = rect_.size.height - insets_.MaxY();
  const float sx[4] = {rect_.MinX(), rect_.MinX() + left, rect_.MinX() + insets_.MaxX(), rect_.MaxX()};
  const float sy[4] = {rect_.MaxY(), rect_.MaxY() - bottom, rect_.MinY() + top, rect_.MinY()};
  // When the size is below the corners, the corners shrink in proportion.
  const float fx = std::min(1.0f, size.width / std::max(1.0f, left + right));
  // The floor of 1 keeps the division valid when both borders are zero. Across, borders of 30 and
  // 30 in a width of 40 give a factor of 2/3, so the columns fall at 0, 20, 20 and 40 and the
  // centre has no width.
  const float fy = std::min(1.0f, size.height / std::max(1.0f, top + bottom));
  const float dx[4] = {0, left * fx, size.width - right * fx, size.width};
  const float dy[4] = {0, bottom * fy, size.height - top * fy, size.height};
  const Color4B c{self.color.r, self.color.g, self.color.b, self.opacity};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const Rect cell{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      renderer.DrawTexturedRect(texture_.get(), self.transform, cell, sx[col] / tw, sy[row] / th, sx[col + 1] / tw,
                                sy[row + 1] / th, c);
    }
  }
}

}  // namespace engine
