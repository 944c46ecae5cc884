// A nine-slice picture: corners kept, edges and centre stretched to the size it is given.
#pragma once

#include "engine/widget/sprite.h"

namespace engine {

class NineSlice : public Node {
 public:
  // The whole picture (or the rectangle of it); insets in pixels from the rectangle's edges. Zero insets split the
  // picture into thirds. Null when the picture is missing.
  static Ref<NineSlice> Create(std::string_view file, Rect rect = {}, Rect capInsets = {});
  static Ref<NineSlice> CreateWithFrameName(std::string_view frame, Rect capInsets = {});
  NineSlice(Texture* texture, Rect rect, Rect capInsets, std::string picture);

  // The stretched size (the content size).
  void SetPreferredSize(Size size) { SetContentSize(size); }
  Size PreferredSize() const { return ContentSize(); }
  Size OriginalSize() const { return rect_.size; }
  void SetCapInsets(Rect insets);
  void Draw(Renderer& renderer, const DrawContext& self) override;
  std::string_view PictureName() const override { return picture_; }

 private:
  Ref<Texture> texture_;
  Rect rect_;
  Rect insets_;
  std::string picture_;
};

}  // namespace engine
