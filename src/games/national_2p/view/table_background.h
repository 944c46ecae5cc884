// The bottom layer of the two-player table: the tiled cloth, the logo, the countdown in its frame, the base stake, the
// two turn lights and, during a hand, the count of tiles left in the wall.
#pragma once

#include <array>

#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/view/national_table.h"

namespace GB2PMJ {

class TableBackground : public MJ::NationalBackground {
 public:
  static engine::Ref<TableBackground> create();

  bool init();
  void Update(float dt) override;
  void SetBaseGold(int gold) override;
  void SetCurPlayer(int view) override;
  void StartTimer(float seconds) override;
  void OnStartGame(int tilesLeft, std::uint8_t wild) override;
  void UpdateRemainCard(int tilesLeft) override;
  void OnGameEnd() override;

  // What tests read.
  engine::DigitLabel* baseGold() const { return baseGold_.get(); }
  engine::DigitLabel* timer() const { return timer_.get(); }
  engine::Sprite* light(int view) const { return lights_[view].get(); }
  engine::Node* wallTile() const { return wallTile_.get(); }
  engine::DigitLabel* wallLabel() const { return wallLabel_.get(); }

 private:
  engine::Ref<engine::DigitLabel> baseGold_;
  engine::Ref<engine::DigitLabel> timer_;
  std::array<engine::Ref<engine::Sprite>, 2> lights_;
  engine::Ref<engine::Node> wallTile_;
  engine::Ref<engine::DigitLabel> wallLabel_;
  float countdown_ = 0;
};

}  // namespace GB2PMJ
