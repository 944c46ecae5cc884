// The opponents' seat views: right (view 1) and left (view 2), which lay a shown play out in rows of ten.
#pragma once

#include "games/run_fast/view/run_player.h"
#include "games/shedding/side_seat.h"

namespace PaoDeKuai {

using CHuNanRunSidePlayer = shedding::SideSeatT<CHuNanRunPlayer>;

class CHuNanRunPlayer1 final : public CHuNanRunSidePlayer {
 public:
  CHuNanRunPlayer1() : CHuNanRunSidePlayer(1) {}
};

class CHuNanRunPlayer2 final : public CHuNanRunSidePlayer {
 public:
  CHuNanRunPlayer2() : CHuNanRunSidePlayer(2) {}
};

}  // namespace PaoDeKuai
