// The mahjong table background whose pictures come from a game's getters: cloth, logo, turn indicator, base stake,
// and during a hand the wall count with an optional wild-tile display.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/view/base_mj_card.h"

namespace MJ {

class BaseMJBK : public engine::Layer {
 public:
  virtual engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const = 0;
  virtual std::string ResTableBK() const = 0;
  virtual std::string ResTableLogo() const = 0;
  // Empty: no such picture.
  virtual std::string ResTableSide() const { return {}; }
  virtual std::string ResTableTimerBK() const = 0;
  virtual std::string ResTableTopLeft() const { return {}; }
  virtual std::string ResTableTopRight() const { return {}; }
  virtual std::string ResTableBaseGold() const = 0;
  virtual std::string ResTableTimerRes() const = 0;
  // The four direction lights and chair pictures, by position 0-3.
  virtual std::string ResLight0() const = 0;
  virtual std::string ResLight1() const = 0;
  virtual std::string ResLight2() const = 0;
  virtual std::string ResLight3() const = 0;
  virtual std::string ResChair0() const = 0;
  virtual std::string ResChair1() const = 0;
  virtual std::string ResChair2() const = 0;
  virtual std::string ResChair3() const = 0;
  virtual std::string ResLaiZiBG() const { return {}; }
  virtual int BaseGoldItemWidth() const = 0;
  virtual int BaseGoldItemHeight() const = 0;
  virtual engine::Vec2 PosBaseGold() const = 0;

  virtual bool init();
  virtual void SetBaseGold(int gold);
  // Puts chair picture (d + i) mod 4 at position i.
  virtual void SetDirect(int direct);
  // Lights the view's light alone; -1 hides all four.
  virtual void SetCurPlayer(int view);
  virtual void StartTimer(float seconds);
  virtual void OnStartGame(int tilesLeft, std::uint8_t wild);
  virtual void UpdateRemainCard(int tilesLeft);
  virtual void OnGameEnd();
  void Update(float dt) override;
  // Shows or hides the pictures of the two top corners.
  void ShowCorners(bool shown);

  // The turn indicator's centre and the four chair places around it.
  engine::Vec2 TimerCentre() const;
  engine::Vec2 ChairPosition(int i) const;

  std::string m_strRemainRes = "game/common/mahjong/MJCard/remainCardNum.png";
  engine::Ref<engine::DigitLabel> m_pBaseGold;
  engine::Ref<engine::DigitLabel> m_pTimer;
  std::array<engine::Ref<engine::Sprite>, 4> m_pLights;
  std::array<engine::Ref<engine::Sprite>, 4> m_pChairs;
  engine::Ref<engine::Sprite> m_pTopLeft;
  engine::Ref<engine::Sprite> m_pTopRight;
  engine::Ref<BaseMJCard> m_pRemainCard;
  engine::Ref<engine::DigitLabel> m_pRemainLabel;
  engine::Ref<engine::Sprite> m_pLaiZiBg;
  engine::Ref<BaseMJCard> m_pLaiZiCard;
  float m_fTimer = 0;
};

}  // namespace MJ
