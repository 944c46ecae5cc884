// A text label: UTF-8 with Chinese, size (fractional, changeable), colour, alignments, line breaks, outline.
#pragma once

#include <string>

#include "engine/render/text_renderer.h"
#include "engine/widget/sprite.h"

namespace engine {

class Label : public Sprite {
 public:
  // The size of the text is known as soon as this returns.
  static Ref<Label> Create(std::string_view text, std::string_view font, float size, Size dimensions = {},
                           TextAlignment alignment = TextAlignment::kLeft,
                           VerticalAlignment verticalAlignment = VerticalAlignment::kTop);
  Label() = default;

  void SetString(std::string_view text);
  const std::string& String() const { return text_; }
  void SetFontSize(float size);
  float FontSize() const { return style_.size; }
  void SetFontName(std::string_view font);
  void SetDimensions(Size dimensions);
  void SetAlignment(TextAlignment alignment);
  void SetVerticalAlignment(VerticalAlignment alignment);
  void EnableOutline(Color4B color, int width);
  std::string_view Text() const override { return text_; }

 private:
  void Rebuild();

  std::string text_;
  TextStyle style_;
};

}  // namespace engine
