// A label drawn from a picture of equal character cells (a digit atlas), the first cell showing a start character.
#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class DigitLabel : public Node {
 public:
  // Null when the picture is missing.
  static Ref<DigitLabel> Create(std::string_view text, std::string_view charMap, int itemWidth, int itemHeight,
                                char startChar);
  DigitLabel(Texture* texture, int itemWidth, int itemHeight, char startChar);

  void SetString(std::string_view text);
  const std::string& String() const { return text_; }
  void Draw(Renderer& renderer, const DrawContext& self) override;
  std::string_view Text() const override { return text_; }
  std::string_view PictureName() const override { return texture_->Key(); }

 private:
  Ref<Texture> texture_;
  int itemWidth_;
  int itemHeight_;
  char start_;
  std::string text_;
};

}  // namespace engine
