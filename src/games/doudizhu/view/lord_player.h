// A seat view of the Dou Di Zhu table: the shedding seat with the call signs and the landlord's hat. The local seat
// adds its hand (CLordPlayer0).
#pragma once

#include "games/doudizhu/rules/card.h"
#include "games/doudizhu/view/lord_card.h"
#include "games/shedding/seat_view.h"

namespace DDZ {

using shedding::CARD_SORT_TYPE;
using shedding::kSortByCard;
using shedding::kSortByGroup;

class CLordPlayer : public shedding::SeatViewT<LordLook> {
 public:
  // 0 the local seat, 1 right, 2 left; null for any other view.
  static engine::Ref<CLordPlayer> create(int view);

  explicit CLordPlayer(int view) : shedding::SeatViewT<LordLook>(view) {}

  virtual void OnUserCall(bool called, int kind);
  virtual void OnNextCall(int kind);
  void SetIsLord(bool lord) override;

  engine::Sprite* lordHat() const { return lord_.get(); }

 protected:
  void RemoveHeadWidgets() override;
  void OnShownPlay(const Cards& cards) override;

  engine::Ref<engine::Sprite> lord_;
};

}  // namespace DDZ
