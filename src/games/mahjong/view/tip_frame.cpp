/*
 * Lists a folder's nine frame pictures row by row from the top left, and builds from that list a
 * frame whose lower left corner lies at its parent's origin, or null when creation fails.
 */
#include "games/mahjong/view/tip_frame.h"

namespace MJ {

ui::SPRITE9_INFO TipFrameInfo(const std::string& folder, float width, float height) {
  return ui::SPRITE9_INFO::FromFolder(
      folder, {"topLeft", "topMid", "topRight", "midLeft", "mid", "midRight", "bottomLeft", "bottomMid", "bottomRight"},
      width, height);
}

engine::Ref<ui::CSprite9> MakeTipFrame(const std::string& folder, float width, float height) {
  const ui::SPRITE9_INFO info = TipFrameInfo(folder, width, height);
  auto frame = ui::CSprite9::create(&info);
  if (frame) {
    frame->SetAnchorPoint({0, 0});
    frame->SetPosition(0, 0);
  }
  return frame;
}

}  // namespace MJ
