// The one mahjong table background, whose pictures come from a game's getters and whose few differing places and
// ways come from its `BackgroundPlaces`: cloth, logo, side pictures, turn indicator with its countdown, base stake,
// and during a hand the wall count with the wild tile or the two start tiles where the game shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"
#include "games/mahjong/view/base_mj_card.h"

namespace MJ {

// What a game's background does otherwise than the plain one, in design units.
struct BackgroundPlaces {
  // The side pictures stand in the two bottom corners, the right one the left one mirrored; else they stand halfway
  // up, 10 in from each edge.
  bool sidesAtFoot = false;
  // The countdown frame's height above the window's centre (scaled); the digits stay 50 above it.
  float timerFrameRise = 50;
  // The countdown digits' size against the screen scale.
  float timerScale = 1;
  // Each direction light stands this far from the indicator's centre towards its seat (scaled).
  float lightDistance = 0;
  // The wall count's distance from the left edge (scaled).
  float wallX = 28;
  // The digits change only when a whole second passes, so that digits an end kept stay until the next second
  // turns; else they are rewritten whenever they differ from the countdown.
  bool countsWholeSeconds = false;
  // The end of a hand writes "00" on the countdown; else it keeps its last digits.
  bool clearsCountdown = true;
};

class BaseMJBK : public engine::Layer {
 public:
  BaseMJBK() = default;
  explicit BaseMJBK(const BackgroundPlaces& places) : m_places(places) {}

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
  // The digits of the last three seconds of the local player's turn, and the sound each of them plays.
  virtual std::string ResTableTimerWarnRes() const { return {}; }
  virtual std::string TimerWarnSound() const { return {}; }
  // The four direction lights and chair pictures, by position 0-3; empty for a seat the game has not.
  virtual std::string ResLight0() const = 0;
  virtual std::string ResLight1() const = 0;
  virtual std::string ResLight2() const = 0;
  virtual std::string ResLight3() const = 0;
  virtual std::string ResChair0() const = 0;
  virtual std::string ResChair1() const = 0;
  virtual std::string ResChair2() const = 0;
  virtual std::string ResChair3() const = 0;
  // The plate under the one wild tile.
  virtual std::string ResLaiZiBG() const { return {}; }
  // The plate under the wall count; empty: a face-down tile stands there.
  virtual std::string ResRemainBG() const { return {}; }
  // The shadow under the two start tiles; empty: the game shows none.
  virtual std::string ResStartBG() const { return {}; }
  virtual int BaseGoldItemWidth() const = 0;
  virtual int BaseGoldItemHeight() const = 0;
  virtual engine::Vec2 PosBaseGold() const = 0;

  virtual bool init();
  virtual void SetBaseGold(int gold);
  // Puts chair picture (d + i) mod 4 at position i.
  virtual void SetDirect(int direct);
  static int CalcChairId(int a, int b) { return (a + b) % 4; }
  // Lights the view's light alone; -1 hides all four.
  virtual void SetCurPlayer(int view);
  virtual void StartTimer(float seconds);
  // The wall count and, when `wild` is not 0, the wild tile or the two start tiles `wild` and `second`; a second
  // start replaces what the first showed.
  virtual void OnStartGame(int tilesLeft, std::uint8_t wild, std::uint8_t second = 0);
  virtual void UpdateRemainCard(int tilesLeft);
  // Takes away everything a hand added.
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
  engine::Ref<engine::DigitLabel> m_pTimerWarning;
  std::array<engine::Ref<engine::Sprite>, 4> m_pLights;
  std::array<engine::Ref<engine::Sprite>, 4> m_pChairs;
  engine::Ref<engine::Sprite> m_pTopLeft;
  engine::Ref<engine::Sprite> m_pTopRight;
  engine::Ref<BaseMJCard> m_pRemainCard;
  engine::Ref<engine::Sprite> m_pRemainBg;
  engine::Ref<engine::DigitLabel> m_pRemainLabel;
  engine::Ref<engine::Sprite> m_pLaiZiBg;
  engine::Ref<BaseMJCard> m_pLaiZiCard;
  engine::Ref<engine::Sprite> m_pStartBg;
  std::array<engine::Ref<BaseMJCard>, 2> m_pStartCards;
  float m_fTimer = 0;
  bool m_bLocalTurn = false;

 protected:
  BackgroundPlaces m_places;

 private:
  void ShowWildTile(std::uint8_t wild);
  void ShowStartTiles(std::uint8_t first, std::uint8_t second);
  void ClearHand();
};

}  // namespace MJ
