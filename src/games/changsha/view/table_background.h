// The bottom layer of the Changsha table: the Hunan background with the two start tiles, and during a hand the bird
// tiles and the last-tile prompt.
#pragma once

#include <vector>

#include "games/changsha/view/mj_card.h"
#include "games/mahjong/view/hunan_background.h"

namespace CSMJ {

class TableBackground : public MJ::HunanBackground {
 public:
  static constexpr const char* kTimerSound = "GameSound/hunanmj/effect/timer.mp3";

  static engine::Ref<TableBackground> create() { return Make<TableBackground>(); }
  TableBackground();

  // Shows one bird tile in the middle and flies the marker (added to `parent`) towards a seat.
  void ShowBirdCard(engine::Node* parent, std::uint8_t tile, int view);
  void showAskHaiPai();
  void hideAskHaiPai();
  // Takes away everything a hand added, every bird display included.
  void OnGameEnd() override;

  // Every bird display of the hand, newest last.
  std::vector<engine::Ref<engine::Sprite>> m_vBirdBgs;
  std::vector<engine::WeakRef<engine::Sprite>> m_vBirders;
  engine::Ref<engine::Sprite> m_pAskHaiPai;
};

}  // namespace CSMJ
