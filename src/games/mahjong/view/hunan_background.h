// The bottom layer of a Hunan mahjong table: the mahjong background with a Hunan game's pictures, which all lie in
// its own folder, its borders at the foot of the window, the warning digits of the last three seconds and the wall
// count on a plate. Each game names its folder and the few places that differ; a game with more to show during a
// hand derives from it.
#pragma once

#include <string>

#include "games/mahjong/view/base_mj_bk.h"

namespace MJ {

// What one game's background looks like.
struct HunanBackgroundLook {
  // The game's picture folder, such as "game/csmj/": its "bk/" and "remainCard/" pictures.
  const char* folder;
  // The base stake's place from the window's centre, in design units.
  engine::Vec2 baseGold;
  // The wall count's distance from the left edge, in design units.
  float wallX;
  // Played each of the last three seconds of the local player's turn.
  const char* warningSound;
  // Whether the end of a hand writes "00" on the countdown (else it keeps its last digits).
  bool clearsCountdown;
  // Whether the two tiles of the game start are shown beside the wall count.
  bool showsStartTiles;
};

class HunanBackground : public BaseMJBK {
 public:
  explicit HunanBackground(const HunanBackgroundLook& look);

  template <class Background>
  static engine::Ref<Background> Make() {
    auto background = engine::MakeRef<Background>();
    if (!background->init()) {
      return nullptr;
    }
    return background;
  }

  engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const override;
  std::string ResTableBK() const override { return Picture("bk/tableBK.png"); }
  std::string ResTableLogo() const override { return Picture("bk/table_logo.png"); }
  std::string ResTableSide() const override { return Picture("bk/table_left.png"); }
  std::string ResTableTimerBK() const override { return Picture("bk/timerBK.png"); }
  std::string ResTableBaseGold() const override { return Picture("bk/baseGoldRes.png"); }
  std::string ResTableTimerRes() const override { return Picture("bk/timerRes.png"); }
  std::string ResTableTimerWarnRes() const override { return Picture("bk/timerRes1.png"); }
  std::string TimerWarnSound() const override { return look_.warningSound; }
  std::string ResLight0() const override { return Picture("bk/light_0.png"); }
  std::string ResLight1() const override { return Picture("bk/light_1.png"); }
  std::string ResLight2() const override { return Picture("bk/light_2.png"); }
  std::string ResLight3() const override { return Picture("bk/light_3.png"); }
  std::string ResChair0() const override { return Picture("bk/chair_0.png"); }
  std::string ResChair1() const override { return Picture("bk/chair_1.png"); }
  std::string ResChair2() const override { return Picture("bk/chair_2.png"); }
  std::string ResChair3() const override { return Picture("bk/chair_3.png"); }
  std::string ResRemainBG() const override { return Picture("remainCard/bg.png"); }
  std::string ResStartBG() const override { return look_.showsStartTiles ? Picture("remainCard/bg.png") : ""; }
  int BaseGoldItemWidth() const override { return 15; }
  int BaseGoldItemHeight() const override { return 20; }
  engine::Vec2 PosBaseGold() const override;

 protected:
  std::string Picture(const char* name) const;

  const HunanBackgroundLook& look_;
};

}  // namespace MJ
