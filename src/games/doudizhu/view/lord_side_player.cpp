/*
 * Lays an opponent's shown play out in up to two rows of overlapping cards, measured from the
 * window's top and the seat's own side.
 */
#include "games/doudizhu/view/lord_side_player.h"

#include <algorithm>

#include "games/doudizhu/view/screen.h"

namespace DDZ {

namespace {

constexpr float kCardWidth = 110;
constexpr float kStep = 40;
constexpr float kInset = 170;
constexpr float kFirstRowY = 240;
constexpr float kSecondRowY = 290;

}  // namespace

void CLordSidePlayer::ResetPushCardPos() {
  if (pushCards_.empty()) {
    return;
  }
  const float s = S();
  const engine::Size w = Win();
  const float cs = pushCards_.front()->ScaleX();
  const float cw = kCardWidth * cs;
  const float d = kStep * cs;
  const int n = static_cast<int>(pushCards_.size());
  for (int i = 0; i < n; ++i) {
    const int j = i < kRowCards ? i : i - kRowCards;
    const float y = w.height - (i < kRowCards ? kFirstRowY : kSecondRowY) * s;
    // The right seat's first row ends at the inset whatever its length: at card scale 1, three
    // cards sit 80, 40 and 0 left of the last place. The min caps the width at one full row, so a
    // second row starts under the first one's left end.
    const float x = view_ == 1 ? w.width - cw / 2 - d * std::min(n - 1, kRowCards - 1) - kInset * s + d * j
                               : kInset * s + cw / 2 + d * j;
    pushCards_[i]->SetPosition(x, y);
    ReAddChild(pushCards_[i]);
  }
}

}  // namespace DDZ
