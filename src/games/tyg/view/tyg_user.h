// The people around the banker game's table: the banker's picture, the local player's own seat, seven visible seats
// (three on the left, four on the right) and the outside box with the count of everyone else. A touch on an empty
// visible seat asks the server to sit there.
#pragma once

#include <array>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"
#include "games/tyg/rules/round.h"
#include "table/table_player.h"

namespace TYG {

class TYGUser : public engine::Layer {
 public:
  static constexpr int kMySeatTag = 24;
  static constexpr int kMyGoldTag = 11;

  static engine::Ref<TYGUser> create();
  bool init();

  void addMyself(ITablePlayer* player);
  // seat is 1..7.
  void addChairDate(ITablePlayer* player, int seat);
  void moverChairDate(int seat);
  void addZhuangDate(int chair, engine::Vec2 point);
  void hideZhuangBg(bool flag);
  void updatemygold(ITablePlayer* player);
  void setChangWaiNum(int count);
  void updateAllUserGameGold(const Stakes& stakes, const std::array<int, kSeats>& seatChairs, int ownChair);

  engine::Vec2 getMyPos() const;
  engine::Vec2 getZhuangPos() const;
  engine::Sprite* getMySpr() const { return mySeat_.get(); }
  engine::Sprite* getZhuangSpr() const { return banker_.get(); }
  // Seat k + 1 for k = 0..6; null otherwise.
  engine::Sprite* getChairSpr(int k) const;
  engine::Sprite* outsideBox() const { return boxes_[0].get(); }
  engine::Vec2 getUserLocationPos(int chair, const std::array<int, kSeats>& seatChairs) const;

  bool touchBegan(const engine::Touch& touch) override;

 private:
  long long StakeOf(int chair) const;

  engine::Ref<engine::Sprite> banker_;
  engine::Ref<engine::Sprite> mySeat_;
  std::array<engine::Ref<engine::Sprite>, kSeats + 1> boxes_;
  Stakes stakes_{};
};

}  // namespace TYG
