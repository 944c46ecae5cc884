// The bottom layer of a Hunan mahjong table: cloth, logo, borders, turn indicator with its countdown, base stake, and
// during a hand the wall count and, where the game shows them, the two start tiles. Each game names its pictures and
// the few places that differ; a game with more to show during a hand derives from it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/view/hunan_tile.h"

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

class HunanBackground : public engine::Layer {
 public:
  explicit HunanBackground(const HunanBackgroundLook& look) : look_(look) {}

  template <class Background>
  static engine::Ref<Background> Make() {
    auto background = engine::MakeRef<Background>();
    if (!background->init()) {
      return nullptr;
    }
    return background;
  }

  virtual bool init();
  void Update(float dt) override;
  void SetBaseGold(int gold);
  // Turns the chairs so that the local player's own chair is at the bottom.
  void SetDirect(int direct);
  static int CalcChairId(int a, int b) { return (a + b) % 4; }
  // Lights one view; -1 hides all four.
  void SetCurPlayer(int view);
  void StartTimer(float seconds);
  void OnStartGame(int tilesLeft, std::uint8_t first, std::uint8_t second);
  void UpdateRemainCard(int tilesLeft);
  // Takes away everything a hand added.
  virtual void OnGameEnd();

  engine::Vec2 Centre() const;
  engine::Vec2 ChairPosition(int i) const;

  engine::Ref<engine::DigitLabel> m_pBaseGold;
  engine::Ref<engine::DigitLabel> m_pTimer;
  engine::Ref<engine::DigitLabel> m_pTimerWarning;
  float m_fTimerScale = 1;
  std::array<engine::Ref<engine::Sprite>, 4> m_pLights;
  std::array<engine::Ref<engine::Sprite>, 4> m_pChairs;
  engine::Ref<engine::Sprite> m_pRemainBg;
  engine::Ref<engine::DigitLabel> m_pRemainLabel;
  engine::Ref<engine::Sprite> m_pStartBg;
  std::array<engine::Ref<HunanTile>, 2> m_pStartCards;
  float m_fTimer = 0;
  bool m_bLocalTurn = false;

 protected:
  std::string Picture(const char* name) const;

  const HunanBackgroundLook& look_;
};

}  // namespace MJ
