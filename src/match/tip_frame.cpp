/*
 * Builds a nine-piece frame from the common/tip pictures at the given size; a failed create is
 * passed on as null, before any anchor is set.
 */
#include "match/tip_frame.h"

namespace match {

engine::Ref<ui::CSprite9> CreateTipFrame(float width, float height) {
  const ui::SPRITE9_INFO info = ui::SPRITE9_INFO::FromFolder(
      "common/tip",
      {"topLeft", "topMid", "topRight", "midLeft", "mid", "midRight", "bottomLeft", "bottomMid", "bottomRight"}, width,
      height);
  auto frame = ui::CSprite9::create(&info);
  if (frame) {
    frame->SetIgnoreAnchorPointForPosition(false);
    frame->SetAnchorPoint({0, 0});
  }
  return frame;
}

}  // namespace match
