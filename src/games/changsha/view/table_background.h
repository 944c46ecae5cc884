// The bottom layer of the Changsha table: cloth, logo, borders, turn indicator with its countdown, base stake, and
// during a hand the wall count, the start tiles, the bird tiles and the last-tile prompt.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/changsha/view/mj_card.h"

namespace CSMJ {

class TableBackground : public engine::Layer {
 public:
  static constexpr const char* kTimerSound = "GameSound/hunanmj/effect/timer.mp3";

  static engine::Ref<TableBackground> create();

  bool init();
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
  // Shows one bird tile in the middle and flies the marker (added to `parent`) towards a seat.
  void ShowBirdCard(engine::Node* parent, std::uint8_t tile, int view);
  void showAskHaiPai();
  void hideAskHaiPai();
  // Takes away everything a hand added, every bird display included.
  void OnGameEnd();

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
  std::array<engine::Ref<MJCard>, 2> m_pStartCards;
  // Every bird display of the hand, newest last.
  std::vector<engine::Ref<engine::Sprite>> m_vBirdBgs;
  std::vector<engine::WeakRef<engine::Sprite>> m_vBirders;
  engine::Ref<engine::Sprite> m_pAskHaiPai;
  float m_fTimer = 0;
  bool m_bLocalTurn = false;
};

}  // namespace CSMJ
