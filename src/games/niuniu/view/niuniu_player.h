// A seat view of the NiuNiu table: the player's head, name, VIP badge and gold, the ready sign, the banker badge and
// highlight, the grab and chip signs, and the revealed hand with its hand-type animation; the dealt cards, the ready
// sign and the tap on the head are the banker seat's. The local seat adds its bars and the picking of its hand
// (CNiuNiuPlayer0); views 1 to 4 differ only in their places (seat_layout.h).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "games/banker/banker_seat.h"
#include "games/niuniu/rules/niu_hand.h"
#include "table/table_player.h"
#include "ui/asyn_user_head.h"
#include "ui/game_head_gold.h"

namespace NN {

class CNiuNiuPlayer : public games::CBankerSeat {
 public:
  using HeadClick = games::CBankerSeat::HeadClick;

  // 0 makes the local seat, 1 to 4 the others; null for any other view.
  static engine::Ref<CNiuNiuPlayer> create(int view);
  explicit CNiuNiuPlayer(int view);

  void Reset() override;
  void OnUserEnter(ITablePlayer* player) override;
  // The first four hand cards turn to the given bytes.
  virtual void ShowHandCard(const Cards& cards);
  virtual void StartCallBank() {}
  virtual void OnUserCallBank(int multiple);
  virtual void CleanQiangSign();
  virtual void StartDownChip(int value) {}
  virtual void OnUserDownChip(int bet);
  virtual void CleanDownChip();
  virtual void StartMakeNiu(int handType, const Cards& cards, bool restoring) {}
  virtual void ShowNiu(int handType, const Cards& cards);
  engine::Vec2 GetWinLoseGoldPos() const override { return GetHeadBKPos(); }
  engine::Vec2 MarkPlace() const override { return GetHeadBKPos(); }

  engine::Vec2 GetReadyPos() const override;
  virtual engine::Vec2 GetHeadBKPos() const;
  virtual engine::Vec2 GetHeadPos() const;
  float GetHandCardScale() const override;
  engine::Vec2 GetInitNextHandCardPos() const override;
  virtual engine::Vec2 GetNextHandCardPos() const;
  virtual engine::Vec2 GetQiangBankerPos() const;
  virtual engine::Vec2 GetChipInPos() const { return GetQiangBankerPos(); }

  // What the table and tests read.
  engine::Sprite* qiangSign() const { return qiangSign_.get(); }
  engine::Sprite* chipSign() const { return chipSign_.get(); }
  engine::Sprite* bankerBadge() const { return bankerBadge_.get(); }
  engine::Sprite* bankerHighlight() const { return selectMark_.get(); }
  engine::Armature* niuAnimation() const { return niuAnimation_.get(); }

 protected:
  void ShowSign(engine::Ref<engine::Sprite>& sign, const char* picture);

 private:
  engine::Ref<engine::Sprite> qiangSign_;
  engine::Ref<engine::Sprite> chipSign_;
  engine::Ref<engine::Armature> niuAnimation_;
};

}  // namespace NN
