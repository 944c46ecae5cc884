/*
 * Sets up the Hunan family's shared code for this game through constant tables: the family
 * switches, the background look and the seat look. The seat look points to the family table and to
 * the seat layouts, which are made once from the family's own with a few places changed.
 */
#include "games/mahjong/view/hunan_seat_layout.h"
#include "games/yueyang/view/mj_player0.h"
#include "games/yueyang/view/widgets.h"

namespace YYMJ {

// Designated initializers have to keep the order in which the struct declares its fields, here and
// in the tables below.
const MJ::HunanFamily kFamily = {
    .replacementKongs = false,
    .tileListStep = 70,
    .replacementKongButton = nullptr,
    .lastTileButton = nullptr,
    .chowClampScaled = true,
    .makeMeld = MJOPCard::CreateMeld,
};

const MJ::HunanBackgroundLook kBackgroundLook = {
    .folder = "game/yymj/",
    .baseGold = {9, -118},
    .wallX = 28,
    .warningSound = TableBackground::kTimerSound,
    .clearsCountdown = false,
    .showsStartTiles = false,
};

namespace {

// The family's seats, with the side heads ten points further in and the banker marks of the top and left seats
// moved.
MJ::SeatLayouts MakeLayouts() {
  // A copy of the family's layouts, so the changes below stay with this game.
  MJ::SeatLayouts layouts = MJ::HunanSeatLayouts();
  layouts[1].headBk.x.s = -63;
  layouts[3].headBk.x.s = 73;
  layouts[2].banker = {-35, 70};
  layouts[3].banker = {40, 80};
  return layouts;
}

// The seat look stores only the address of this object, so it has to live as long as the program.
const MJ::SeatLayouts kLayouts = MakeLayouts();

}  // namespace

const MJ::HunanSeatLook kSeatLook = {
    .family = &kFamily,
    .layouts = &kLayouts,
    .headBkLocal = "game/yymj/head_bk_0.png",
    .headBkOther = "game/yymj/head_bk_1.png",
    .ready = "game/yymj/head_ok.png",
    .banker = "game/yymj/banker.png",
    .autoMark = "game/yymj/tuoguan.png",
    .offline = "game/yymj/duanxian.png",
    .birder = nullptr,
    .opening = nullptr,
    .emptySeatIsVip = true,
    .wildTiles = false,
    .resetClearsMarks = true,
    .autoCover = CMJPlayer0::kAutoCover,
    .autoButton = CMJPlayer0::kAutoButton,
    .drawAlwaysDiscards = true,
    .drawBarBits = 0xFF,
    .barBits = 0xFF,
};

}  // namespace YYMJ
