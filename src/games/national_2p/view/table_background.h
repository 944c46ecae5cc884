// The bottom layer of the two-player table: the mahjong background with this game's pictures, two turn lights and
// no chairs, sides or wild tile: the tiled cloth, the logo, the countdown in its frame, the base stake and, during a
// hand, the count of tiles left in the wall.
#pragma once

#include <string>

#include "games/mahjong/view/base_mj_bk.h"

namespace GB2PMJ {

class TableBackground : public MJ::BaseMJBK {
 public:
  static engine::Ref<TableBackground> create();

  engine::Ref<MJ::BaseMJCard> CreateMJCard(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) const override;
  std::string ResTableBK() const override { return "game/gb2pmj/bk/tableBK.png"; }
  std::string ResTableLogo() const override { return "game/gb2pmj/bk/table_logo.png"; }
  std::string ResTableTimerBK() const override { return "game/gb2pmj/bk/timerBK.png"; }
  std::string ResTableBaseGold() const override { return "game/gb2pmj/bk/baseGoldRes.png"; }
  std::string ResTableTimerRes() const override { return "game/gb2pmj/bk/timerRes.png"; }
  // The local player's light and the opponent's.
  std::string ResLight0() const override { return "game/gb2pmj/bk/light_0.png"; }
  std::string ResLight1() const override { return "game/gb2pmj/bk/light_1.png"; }
  std::string ResLight2() const override { return {}; }
  std::string ResLight3() const override { return {}; }
  std::string ResChair0() const override { return {}; }
  std::string ResChair1() const override { return {}; }
  std::string ResChair2() const override { return {}; }
  std::string ResChair3() const override { return {}; }
  int BaseGoldItemWidth() const override { return 13; }
  int BaseGoldItemHeight() const override { return 20; }
  // Beside the centre by unscaled offsets.
  engine::Vec2 PosBaseGold() const override;
};

}  // namespace GB2PMJ
