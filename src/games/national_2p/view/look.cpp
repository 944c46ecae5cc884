/*
 * Fills the shared national table with this game's data: picture paths, texts, offsets and the
 * layout of two seats. TableLook builds the table's look once and hands out the same object from
 * then on, while the result panel's look is a plain constant. Nothing here draws; the table and
 * panel classes read these values.
 */
#include "games/national_2p/view/look.h"

#include "games/mahjong/view/cpg_animation.h"
#include "games/national_2p/view/texts.h"

namespace GB2PMJ {

namespace {

using MJ::Fixed;
using MJ::Scaled;

MJ::NationalTableLook MakeLook() {
  MJ::NationalTableLook look;
  look.gameId = plovex::kPidTwoPlayerMahjong;
  // Must agree with GameTable::kChairs and with the two entries given to views and bubbles below.
  look.chairs = 2;
  look.title = kGameTitle;
  look.rules = kRulesText;
  look.shareText = kShareText;
  // The first two files share their names with the armatures asked for by doublingArmature and
  // drawArmature, so a renaming has to cover both places.
  look.armatureFiles = {"game/gb2pmj/result/huangzhuang/huangzhuang.csb", "game/gb2pmj/GuoHu/jiabei/jiabei.csb",
                        MJ::CPGAnimation::kFile};
  look.phrases = {kPhrases.begin(), kPhrases.end()};
  look.shortcutBelowTop = 470;
  look.shortcutZ = 1;
  look.voiceBelowTop = 540;
  look.chatBelowTop = 630;
  look.tileStyle = MJ::BaseMJCard::kYellow;
  look.tingMode = true;
  // Designated initializers must follow the order in which the struct declares its fields; a new
  // entry goes in at its declared position.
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
  // Each seat starts from the family's geometry and overrides only what differs here, so a change
  // to the shared defaults still reaches the fields not set below.
  MJ::NationalSeatGeometry local = MJ::NationalLocalGeometry();
  local.tingIcon = {Fixed(0.5f, 0), Fixed(0, 110)};
  local.doubling = {Fixed(0.5f, 200), Fixed(0, 230)};
  MJ::NationalSeatGeometry opponent = MJ::NationalTopGeometry();
  opponent.headBk = {Fixed(0.5f, 332), Fixed(1, -90)};
  opponent.hand = {Scaled(0.5f, 213), Scaled(1, -42)};
  opponent.meldStep = {{-116, 0}, {0, 0}};
  opponent.tingAnchor = {0.5f, 1};
  opponent.tingIcon = {Fixed(0.5f, 0), Fixed(1, -80)};
  opponent.doubling = {Fixed(0.5f, -200), Fixed(1, -150)};
  opponent.operation = {{1, 0, -200, 0}, Scaled(0.5f, 50)};
  // The order is that of the views: the local seat is 0 and the opponent 1.
  look.views = {local, opponent};
  look.bubbles = {
      {{Scaled(0, 105), Scaled(0, 180)}, {0, 0.5f}, 0, {Scaled(0, 105), Scaled(0, 180)}, {0, 0.5f}, 0},
      {{Scaled(1, -105), Scaled(0.5f, 150)}, {1, 0.5f}, 3, {{1, 0, -275, 0}, Scaled(1, -60)}, {1, 0.5f}, 1},
  };
  return look;
}

}  // namespace

const MJ::NationalTableLook& TableLook() {
  // Built on the first call and kept to the end of the program, so the returned reference stays
  // valid for tables that hold it.
  static const MJ::NationalTableLook look = MakeLook();
  return look;
}

// A const at namespace scope is private to its source file unless declared extern before; the
// declaration in look.h is what lets the game table link to it.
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
