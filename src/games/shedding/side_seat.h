// An opponent's seat at a shedding table: right (view 1) and left (view 2), laying a shown play out in rows of ten.
#pragma once

#include <algorithm>

#include "games/common/screen.h"

namespace shedding {

template <class Seat>
class SideSeatT : public Seat {
 public:
  // Cards a row of a shown play; a play never holds more than two rows.
  static constexpr int kRowCards = 10;

  explicit SideSeatT(int view) : Seat(view) {}

  // Rows of ten: right-aligned at the right seat, from the left at the left seat; the second row 50 s lower.
  void ResetPushCardPos() override {
    constexpr float kCardWidth = 110;
    constexpr float kStep = 40;
    constexpr float kInset = 170;
    constexpr float kFirstRowY = 240;
    constexpr float kSecondRowY = 290;
    auto& cards = this->pushCards_;
    if (cards.empty()) {
      return;
    }
    const float s = games::S();
    const engine::Size w = games::Win();
    const float cs = cards.front()->ScaleX();
    const float cw = kCardWidth * cs;
    const float d = kStep * cs;
    const int n = static_cast<int>(cards.size());
    for (int i = 0; i < n; ++i) {
      const int j = i < kRowCards ? i : i - kRowCards;
      const float y = w.height - (i < kRowCards ? kFirstRowY : kSecondRowY) * s;
      const float x = this->view_ == 1 ? w.width - cw / 2 - d * std::min(n - 1, kRowCards - 1) - kInset * s + d * j
                                       : kInset * s + cw / 2 + d * j;
      cards[i]->SetPosition(x, y);
      this->ReAddChild(cards[i].get());
    }
  }
};

}  // namespace shedding
