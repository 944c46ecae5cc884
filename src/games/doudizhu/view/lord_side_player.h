// The opponents' seat views: right (view 1) and left (view 2), which lay a shown play out in rows of ten.
#pragma once

#include "games/doudizhu/view/lord_player.h"

namespace DDZ {

class CLordSidePlayer : public CLordPlayer {
 public:
  // Cards a row of a shown play; a play never holds more than two rows.
  static constexpr int kRowCards = 10;

  explicit CLordSidePlayer(int view) : CLordPlayer(view) {}
  // Rows of ten: right-aligned at the right seat, from the left at the left seat.
  void ResetPushCardPos() override;
};

class CLordPlayer1 final : public CLordSidePlayer {
 public:
  CLordPlayer1() : CLordSidePlayer(1) {}
};

class CLordPlayer2 final : public CLordSidePlayer {
 public:
  CLordPlayer2() : CLordSidePlayer(2) {}
};

}  // namespace DDZ
