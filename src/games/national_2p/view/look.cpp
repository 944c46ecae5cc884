#include "games/national_2p/view/look.h"

#include "games/mahjong/view/cpg_animation.h"
#include "games/national_2p/view/texts.h"

namespace GB2PMJ {

namespace {

using MJ::NationalMeasure;

// Window fractions, scaled and unscaled parts.
constexpr NationalMeasure Scaled(float window, float s) {
  return {window, s, 0, 0};
}
constexpr NationalMeasure Fixed(float window, float fixed) {
  return {window, 0, 0, fixed};
}

MJ::NationalTableLook MakeLook() {
  MJ::NationalTableLook look;
  look.gameId = plovex::kPidTwoPlayerMahjong;
  look.chairs = 2;
  look.title = kGameTitle;
  look.rules = kRulesText;
  look.shareText = kShareText;
  look.music = "GameSound/Mahjong/bkMusic.mp3";
  look.dealSound = "GameSound/Mahjong/effect/sendCard.mp3";
  look.voiceFolder = "GameSound/Mahjong";
  look.armatureFiles = {"game/gb2pmj/result/huangzhuang/huangzhuang.csb", "game/gb2pmj/GuoHu/jiabei/jiabei.csb",
                        MJ::CPGAnimation::kFile};
  look.backButton = "game/common/TableButton/Wood/Back.png";
  look.helpButton = "game/common/TableButton/Wood/Help.png";
  look.chatButton = "game/common/TableButton/Wood/Chat.png";
  look.voiceButton = "game/common/TableButton/Wood/Voice1.png";
  look.voiceButtonPressed = "game/common/TableButton/Wood/Voice2.png";
  look.phrases = {kPhrases.begin(), kPhrases.end()};
  look.phraseFolder = "GameSound/Phrase/common";
  look.shortcutBelowTop = 470;
  look.shortcutZ = 1;
  look.voiceBelowTop = 540;
  look.chatBelowTop = 630;
  look.tileStyle = MJ::BaseMJCard::kYellow;
  look.tingMode = true;
  look.seat = {
      .headBk = "game/gb2pmj/head_bk.png",
      .banker = "game/gb2pmj/banker.png",
      .ready = "common/head_ok.png",
      .flowerIcon = "game/gb2pmj/HuaIcon.png",
      .flowerTimes = "game/gb2pmj/HuaX.png",
      .flowerDigits = "game/gb2pmj/HuaNumber.png",
      .flowerDigitWidth = 14,
      .flowerDigitHeight = 18,
      .autoCover = "game/gb2pmj/operBtn/autoBg.png",
      .autoButton = "game/gb2pmj/operBtn/auto.png",
      .doublingArmature = "jiabei",
      .doublingMovement = "jiabei",
  };
  MJ::NationalSeatGeometry local{};
  local.lookView = 0;
  local.headBk = {Scaled(0, 53), Scaled(0, 211)};
  local.ready = {Scaled(0.5f, 0), Scaled(0.5f, -100)};
  local.hand = {Scaled(0.5f, -473), Scaled(0, 56)};
  local.meldStep = {{215, 0}, {0, 0}};
  local.handStep = {{70, 0}, {0, 0}};
  local.gapStep = {{70, 0}, {10, 0}};
  local.discard = {Scaled(0.5f, -167), Scaled(0, 177)};
  local.discardPerRow = {0, 45};
  local.discardPerRowCol = {37, 0};
  local.depthBase = 30;
  local.depthRowStep = 10;
  local.discardSign = {Scaled(0.5f, 0), Scaled(0, 200)};
  local.flowerIcon = {116, -123};
  local.flowerTimes = {149, -130};
  local.tingAnchor = {0.5f, 0};
  local.tingIcon = {Fixed(0.5f, 0), Fixed(0, 110)};
  local.doubling = {Fixed(0.5f, 200), Fixed(0, 230)};
  local.operation = {Scaled(0.5f, 0), Scaled(0, 230)};
  MJ::NationalSeatGeometry opponent{};
  opponent.lookView = 2;
  opponent.headBk = {Fixed(0.5f, 332), Fixed(1, -90)};
  opponent.ready = {Scaled(0.5f, 0), Scaled(1, -150)};
  opponent.hand = {Scaled(0.5f, 213), Scaled(1, -42)};
  opponent.meldStep = {{-116, 0}, {0, 0}};
  opponent.handStep = {{-37, 0}, {0, 0}};
  opponent.gapStep = {{-42, 0}, {0, 0}};
  opponent.discard = {Scaled(0.5f, 165), Scaled(1, -126)};
  opponent.discardPerRow = {0, -45};
  opponent.discardPerRowCol = {-37, 0};
  opponent.discardSign = {Scaled(0.5f, 0), Scaled(1, -130)};
  opponent.flowerIcon = {-34, -26};
  opponent.flowerTimes = {-32, -54};
  opponent.tingAnchor = {0.5f, 1};
  opponent.tingIcon = {Fixed(0.5f, 0), Fixed(1, -80)};
  opponent.doubling = {Fixed(0.5f, -200), Fixed(1, -150)};
  opponent.operation = {{1, 0, -200, 0}, Scaled(0.5f, 50)};
  look.views = {local, opponent};
  look.bubbles = {
      {{Scaled(0, 105), Scaled(0, 180)}, {0, 0.5f}, 0, {Scaled(0, 105), Scaled(0, 180)}, {0, 0.5f}, 0},
      {{Scaled(1, -105), Scaled(0.5f, 150)}, {1, 0.5f}, 3, {{1, 0, -275, 0}, Scaled(1, -60)}, {1, 0.5f}, 1},
  };
  return look;
}

}  // namespace

const MJ::NationalTableLook& TableLook() {
  static const MJ::NationalTableLook look = MakeLook();
  return look;
}

const MJ::NationalResultLook kResultLook = {
    .cardWin = "game/gb2pmj/result/BGWin.png",
    .cardLose = "game/gb2pmj/result/BGLose.png",
    .line = "game/gb2pmj/result/Line.png",
    .arrow = "game/gb2pmj/result/Arrow.png",
    .minus = "game/gb2pmj/result/-.png",
    .plus = "game/gb2pmj/result/+.png",
    .goldDigits = "game/gb2pmj/result/GoldNumber.png",
    .goldWord = "game/gb2pmj/result/Gold.png",
    .shareButton = "game/gb2pmj/result/button_xuanyao.png",
    .backButton = "game/gb2pmj/result/button_fanhui.png",
    .changeButton = "game/gb2pmj/result/button_huanzhuo.png",
    .continueButton = "game/gb2pmj/result/button_kaishi.png",
    .drawArmature = "huangzhuang",
    .drawMovement = "hzplay",
};

}  // namespace GB2PMJ
