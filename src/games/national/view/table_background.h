// The bottom layer of the national table: the mahjong background (cloth, logo, corners, countdown, base stake, four
// turn lights and the wall count) with this game's pictures, and the two wind displays: the four seat winds around
// the centre, the first on the banker's side, and the round wind.
#pragma once

#include <string>

#include "games/mahjong/view/base_mj_bk.h"

namespace GBMJ {

class TableBackground : public MJ::BaseMJBK {
 public:
  static engine::Ref<TableBackground> create();

  engine::Ref<MJ::BaseMJCard> CreateMJCard(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) const override;
  std::string ResTableBK() const override { return "game/gbmj/bk/tableBK.png"; }
  std::string ResTableLogo() const override { return "game/gbmj/bk/table_logo.png"; }
  std::string ResTableTimerBK() const override { return "game/gbmj/bk/timerBK.png"; }
  std::string ResTableTopLeft() const override { return "game/gbmj/bk/top_left.png"; }
  std::string ResTableTopRight() const override { return "game/gbmj/bk/top_right.png"; }
  std::string ResTableBaseGold() const override { return "game/gbmj/bk/baseGoldRes.png"; }
  std::string ResTableTimerRes() const override { return "game/gbmj/bk/timerRes.png"; }
  std::string ResLight0() const override { return "game/gbmj/bk/light_0.png"; }
  std::string ResLight1() const override { return "game/gbmj/bk/light_1.png"; }
  std::string ResLight2() const override { return "game/gbmj/bk/light_2.png"; }
  std::string ResLight3() const override { return "game/gbmj/bk/light_3.png"; }
  // The seat-wind pictures: their names run one ahead of the getters, so the banker's wind is "chair_3.png".
  std::string ResChair0() const override { return "game/gbmj/bk/chair_3.png"; }
  std::string ResChair1() const override { return "game/gbmj/bk/chair_0.png"; }
  std::string ResChair2() const override { return "game/gbmj/bk/chair_1.png"; }
  std::string ResChair3() const override { return "game/gbmj/bk/chair_2.png"; }
  int BaseGoldItemWidth() const override { return 15; }
  int BaseGoldItemHeight() const override { return 19; }
  engine::Vec2 PosBaseGold() const override;
  // Seat-wind picture i, shown, at the place (banker view + i) mod 4 around the centre, by unscaled offsets.
  void SetDirect(int bankerView) override;
  void HideMenFeng();
  // Round wind 0 to 3 shows "Feng1.png" to "Feng4.png"; one at a time.
  void ShowQuanFeng(int roundWind);
  void ClearQuanFeng();

  // What tests read: the layer the pictures and winds stand on, a seat wind and the round wind.
  MJ::BaseMJBK* board() { return this; }
  engine::Sprite* seatWind(int i) const { return m_pChairs[i & 3].get(); }
  engine::Sprite* roundWind() const { return roundWind_.get(); }

 private:
  engine::Ref<engine::Sprite> roundWind_;
};

}  // namespace GBMJ
