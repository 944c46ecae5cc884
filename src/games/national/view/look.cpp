#include "games/national/view/look.h"

#include "games/mahjong/view/cpg_animation.h"
#include "games/mahjong/view/national_phrases.h"
#include "games/national/view/mj_card.h"
#include "games/national/view/texts.h"

namespace GBMJ {

namespace {

using MJ::Fixed;
using MJ::Scaled;
using MJ::Wide;

// A side seat's flower counter, from the top-left corner of its 100 x 150 head frame: centred a little below it.
constexpr engine::Vec2 kSideFlowerIcon{21, -154};
constexpr engine::Vec2 kSideFlowerTimes{54, -159};

MJ::NationalSeatGeometry Local() {
  MJ::NationalSeatGeometry g = MJ::NationalLocalGeometry();
  g.tingIcon = {Scaled(0.5f, 0), Scaled(0, 110)};
  return g;
}

MJ::NationalSeatGeometry Right() {
  MJ::NationalSeatGeometry g{};
  g.lookView = 1;
  g.headBk = {Scaled(1, -53), Scaled(0.5f, 115)};
  g.ready = {Scaled(1, -250), Scaled(1, -250)};
  g.hand = {Wide(1, -149), Scaled(0.5f, -129)};
  g.meldStep = {{0, 95}, {0, 0}};
  g.handStep = {{0, 28}, {0, 0}};
  g.gapStep = {{0, 38}, {0, 0}};
  g.discard = {Wide(1, -275), Scaled(0.5f, -112)};
  g.discardPerRow = {-48, 0};
  g.discardPerRowCol = {0, 31};
  // The lower tiles of the right-hand seat are in front.
  g.depthFromFront = 100;
  // Measured across the screen as the hand is, so that on a wide screen the sign keeps off the standing tiles.
  g.discardSign = {Wide(1, -250), Scaled(0.5f, 100)};
  // The flower counter just below the head frame: above it, it would stand under the help button.
  g.flowerIcon = kSideFlowerIcon;
  g.flowerTimes = kSideFlowerTimes;
  g.operation = {Wide(1, -200), Scaled(0.5f, 50)};
  return g;
}

MJ::NationalSeatGeometry Opposite() {
  MJ::NationalSeatGeometry g = MJ::NationalTopGeometry();
  g.headBk = {Fixed(0.5f, 287), Fixed(1, -90)};
  g.hand = {Scaled(0.5f, 170), Scaled(1, -42)};
  g.meldStep = {{-113, 0}, {0, 0}};
  g.operation = {Scaled(0.5f, 0), Scaled(1, -150)};
  return g;
}

MJ::NationalSeatGeometry Left() {
  MJ::NationalSeatGeometry g{};
  g.lookView = 3;
  g.headBk = {Scaled(0, 53), Scaled(0.5f, 115)};
  g.ready = {Scaled(0, 250), Scaled(1, -250)};
  g.hand = {Wide(0, 173), Scaled(0.5f, 283)};
  g.meldStep = {{0, -95}, {0, 0}};
  g.handStep = {{0, -28}, {0, 0}};
  g.gapStep = {{0, -38}, {0, 0}};
  g.discard = {Wide(0, 274), Scaled(0.5f, 167)};
  g.discardPerRow = {48, 0};
  g.discardPerRowCol = {0, -31};
  g.discardSign = {Wide(0, 250), Scaled(0.5f, 100)};
  // The flower counter just below the head frame, as the right seat's, rather than above the head.
  g.flowerIcon = kSideFlowerIcon;
  g.flowerTimes = kSideFlowerTimes;
  g.operation = {Wide(0, 200), Scaled(0.5f, 50)};
  return g;
}

MJ::NationalTableLook MakeLook() {
  MJ::NationalTableLook look;
  look.gameId = plovex::kPidNationalMahjong;
  look.chairs = 4;
  look.title = kGameTitle;
  look.rules = kRulesText;
  look.shareText = MJ::kNationalShareText;
  look.armatureFiles = {MJ::CPGAnimation::kFile};
  look.phrases = {MJ::kNationalPhrases.begin(), MJ::kNationalPhrases.end()};
  look.shortcutBelowTop = 420;
  look.shortcutZ = 0;
  look.voiceBelowTop = 490;
  look.chatBelowTop = 580;
  look.tileStyle = kCardStyle;
  look.tingMode = false;
  look.othersFaceDown = true;
  look.baseLastSign = true;
  look.seat = {
      .headBk = "game/gbmj/head_bk.png",
      .banker = "game/gbmj/banker.png",
      .ready = "common/head_ok.png",
      .flowerIcon = "game/gbmj/HuaIcon.png",
      .flowerTimes = "game/gbmj/HuaX.png",
      .flowerDigits = "game/gbmj/HuaNumber.png",
      .flowerDigitWidth = 14,
      .flowerDigitHeight = 18,
      .autoCover = "game/gbmj/operBtn/autoBg.png",
      .autoButton = "game/gbmj/operBtn/auto.png",
      .doublingArmature = nullptr,
      .doublingMovement = nullptr,
  };
  look.views = {Local(), Right(), Opposite(), Left()};
  const MJ::NationalPoint right{Scaled(1, -105), Scaled(0.5f, 150)};
  const MJ::NationalPoint left{Scaled(0, 105), Scaled(0.5f, 150)};
  const MJ::NationalPoint bottom{Scaled(0, 105), Scaled(0, 180)};
  const MJ::NationalPoint top{Wide(1, -275), Scaled(1, -60)};
  look.bubbles = {
      {bottom, {0, 0.5f}, 0, bottom, {0, 0.5f}, 0},
      {right, {1, 0.5f}, 3, right, {1, 0.5f}, 1},
      {top, {1, 0.5f}, 3, top, {1, 0.5f}, 1},
      {left, {0, 0.5f}, 0, left, {0, 0.5f}, 0},
  };
  return look;
}

}  // namespace

const MJ::NationalTableLook& TableLook() {
  static const MJ::NationalTableLook look = MakeLook();
  return look;
}

}  // namespace GBMJ
