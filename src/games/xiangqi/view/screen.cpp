/*
 * Keeps the plugged-in frame in a function-local static, built on first use, so the setter and the
 * readers share one copy.
 */
#include "games/xiangqi/view/screen.h"

#include <utility>

namespace CCHESS {

namespace {

ScreenFrame& Frame() {
  static ScreenFrame frame;
  return frame;
}

}  // namespace

void SetScreenFrame(ScreenFrame frame) {
  Frame() = std::move(frame);
}

const ScreenFrame& GetScreenFrame() {
  return Frame();
}

engine::Vec2 Stretch() {
  return Frame().stretch ? Frame().stretch() : engine::Vec2{1, 1};
}

}  // namespace CCHESS
