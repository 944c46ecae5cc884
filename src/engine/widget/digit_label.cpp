/*
 * Maps each byte of the text to a cell of the picture by its distance from the start character and
 * draws the cells side by side. Create checks the picture and the cell size, on which the
 * divisions in Draw rely.
 */
#include "engine/widget/digit_label.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

Ref<DigitLabel> DigitLabel::Create(std::string_view text, std::string_view charMap, int itemWidth, int itemHeight,
                                   char startChar) {
  Texture* texture = TextureCache::instance().Add(charMap);
  if (texture == nullptr || itemWidth <= 0 || itemHeight <= 0) {
    return nullptr;
  }
  auto label = MakeRef<DigitLabel>(texture, itemWidth, itemHeight, startChar);
  label->SetString(text);
  return label;
}

DigitLabel::DigitLabel(Texture* texture, int itemWidth, int itemHeight, char startChar)
    : texture_(texture), itemWidth_(itemWidth), itemHeight_(itemHeight), start_(startChar) {}

void DigitLabel::SetString(std::string_view text) {
  text_ = text;
  // Width counts bytes, not characters: "12:30" in cells 16 wide gives 80, and a character of
  // three UTF-8 bytes takes three cells.
  SetContentSize({static_cast<float>(itemWidth_ * static_cast<int>(text_.size())), static_cast<float>(itemHeight_)});
}

void DigitLabel::Draw(Renderer& renderer, const DrawContext& self) {
  // At least one column, even for a picture narrower than a cell: zero would make the modulo below
  // divide by zero.
  const int columns = std::max(1, texture_->Width() / itemWidth_);
  const int cells = columns * std::max(1, texture_->Height() / itemHeight_);
  const float tw = static_cast<float>(texture_->Width());
  const float th = static_cast<float>(texture_->Height());
  const Color4B c{self.color.r, self.color.g, self.color.b, self.opacity};
  const float w = static_cast<float>(itemWidth_);
  const float h = static_cast<float>(itemHeight_);
  for (std::size_t i = 0; i < text_.size(); ++i) {
    // Compared as unsigned, since a plain char may be signed and bytes from 128 up would turn
    // negative.
    const int index = static_cast<unsigned char>(text_[i]) - static_cast<unsigned char>(start_);
    // A character outside the picture leaves its cell empty.
    if (index < 0 || index >= cells) {
      continue;
    }
    // For a 160 by 40 picture with cells of 16 by 20 there are 10 columns and 20 cells. With start
    // '0', ':' has index 10, so column 0 and row 1: u runs from 0 to 0.1, v from 0.5 to 1.
    const int column = index % columns;
    const int row = index / columns;
    const float u0 = static_cast<float>(column * itemWidth_) / tw;
    const float v0 = static_cast<float>(row * itemHeight_) / th;
    const float u1 = u0 + w / tw;
    const float v1 = v0 + h / th;
    // Texture rows run top-down: the cell's bottom row is at v1.
    renderer.DrawTexturedRect(texture_.get(), self.transform, {w * static_cast<float>(i), 0, w, h}, u0, v1, u1, v0, c);
  }
}

}  // namespace engine
