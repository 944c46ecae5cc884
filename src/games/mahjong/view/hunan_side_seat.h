// The three other seats of a Hunan table: right (view 1), top (view 2) and left (view 3), placed by the seat layout;
// and the factory that puts a game's local seat at view 0 and these around it.
#pragma once

#include "games/mahjong/view/hunan_seat.h"

namespace MJ {

class HunanSideSeat : public HunanSeat {
 public:
  using HunanSeat::HunanSeat;
  // In the right seat lower tiles lie over the ones above them: it stacks towards the bottom of the window.
  int GetCardDepth(int i) const override { return view_ == 1 ? 100 - i : 0; }
};

template <class Local>
engine::Ref<HunanSeat> HunanSeat::Create(HunanTable* table, const HunanSeatLook& look, int view) {
  if (view < 0 || view >= kSeats) {
    return nullptr;
  }
  engine::Ref<HunanSeat> seat;
  if (view == 0) {
    seat = engine::MakeRef<Local>();
  } else {
    seat = engine::MakeRef<HunanSideSeat>(look, view);
  }
  if (!seat->init(table)) {
    return nullptr;
  }
  return seat;
}

}  // namespace MJ
