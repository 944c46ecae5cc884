/*
 * Renders the text with its style into an image and shows that as the sprite's texture. The
 * setters store their value and call Rebuild at once, so texture and size always follow the latest
 * text and style.
 */
#include "engine/widget/label.h"

namespace engine {

Ref<Label> Label::Create(std::string_view text, std::string_view font, float size, Size dimensions,
                         TextAlignment alignment, VerticalAlignment verticalAlignment) {
  auto label = MakeRef<Label>();
  // The fields are filled directly, so the text is rendered once here and not once for each
  // property.
  label->text_ = text;
  label->style_.font = font;
  label->style_.size = size;
  label->style_.dimensions = dimensions;
  label->style_.alignment = alignment;
  label->style_.verticalAlignment = verticalAlignment;
  label->Rebuild();
  return label;
}

void Label::SetString(std::string_view text) {
  // An unchanged text skips the rendering; the style setters render again even for an equal value.
  if (text != text_) {
    text_ = text;
    Rebuild();
  }
}

void Label::SetFontSize(float size) {
  style_.size = size;
  Rebuild();
}

void Label::SetFontName(std::string_view font) {
  style_.font = font;
  Rebuild();
}

void Label::SetDimensions(Size dimensions) {
  style_.dimensions = dimensions;
  Rebuild();
}

void Label::SetAlignment(TextAlignment alignment) {
  style_.alignment = alignment;
  Rebuild();
}

void Label::SetVerticalAlignment(VerticalAlignment alignment) {
  style_.verticalAlignment = alignment;
  Rebuild();
}

void Label::EnableOutline(Color4B color, int width) {
  style_.outline = width;
  style_.outlineColor = color;
  Rebuild();
}

void Label::Rebuild() {
  Image image = TextRenderer::instance().Render(text_, style_);
  // No picture came out: the old texture and size are cleared, so the previous text does not stay
  // on show.
  if (image.width == 0) {
    SetTexture(nullptr);
    SetContentSize({});
    return;
  }
  const auto w = static_cast<float>(image.width);
  const auto h = static_cast<float>(image.height);
  Ref<Texture> texture = Texture::FromPixels(image.width, image.height, std::move(image.rgba));
  SetTexture(texture.get(), {0, 0, w, h});
  // An empty text is as tall as a line and has no width.
  if (text_.empty() && style_.dimensions.width <= 0) {
    SetContentSize({0, h});
  }
}

}  // namespace engine
