// A seat view of the run-fast table: the shedding seat with the pay-all and shut-out marks, the one-card alarm, and
// an opponent's card count that shows only at its last card. The local seat adds its hand (CHuNanRunPlayer0).
#pragma once

#include "games/run_fast/rules/card.h"
#include "games/run_fast/view/run_card.h"
#include "games/shedding/seat_view.h"

namespace PaoDeKuai {

class CHuNanRunPlayer : public shedding::SeatViewT<RunFastLook> {
 public:
  // 0 the local seat, 1 right, 2 left; null for any other view.
  static engine::Ref<CHuNanRunPlayer> create(int view);

  explicit CHuNanRunPlayer(int view) : shedding::SeatViewT<RunFastLook>(view) {}

  void Reset() override;
  void OnUserEnter(ITablePlayer* player) override;
  void SetHandCard(const Cards& cards) override;
  // Shows the pay-all or the shut-out mark with a pop from four times its size.
  void PlayPayAll();
  void PlayNoPush();
  // Shows or hides the one-card alarm; nothing without a seated player.
  void SetAlarm(bool on);

  engine::Sprite* payAllMark() const { return payAll_.get(); }
  engine::Sprite* shutOutMark() const { return shutOut_.get(); }
  engine::Sprite* alarm() const { return alarm_.get(); }

 protected:
  void RemoveHeadWidgets() override;
  void OnCountChanged(bool fromHand) override;
  void OnShownPlay(const Cards& cards) override;

 private:
  void Pop(engine::Sprite* mark);

  engine::Ref<engine::Sprite> payAll_;
  engine::Ref<engine::Sprite> shutOut_;
  engine::Ref<engine::Sprite> alarm_;
};

}  // namespace PaoDeKuai
