// The opponents' seat views: right (view 1) and left (view 2), which lay a shown play out in rows of ten.
#pragma once

#include "games/doudizhu/view/lord_player.h"
#include "games/shedding/side_seat.h"

namespace DDZ {

using CLordSidePlayer = shedding::SideSeatT<CLordPlayer>;

class CLordPlayer1 final : public CLordSidePlayer {
 public:
  CLordPlayer1() : CLordSidePlayer(1) {}
};

class CLordPlayer2 final : public CLordSidePlayer {
 public:
  CLordPlayer2() : CLordSidePlayer(2) {}
};

}  // namespace DDZ
