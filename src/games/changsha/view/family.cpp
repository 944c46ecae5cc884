/*
 * Fills in the constant records that turn the shared Hunan table view into the Changsha one. The
 * seat look points at the other two records, so code that holds it reaches the button settings and
 * the opening animation as well.
 */
#include "games/changsha/messages.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/changsha/view/mj_player0.h"

namespace CSMJ {

// The operation bar takes this object itself as a template argument, so it has to remain one
// object with static storage.
const MJ::HunanFamily kFamily = {
    .replacementKongs = true,
    .tileListStep = 71,
    .replacementKongButton = "game/csmj/operBtn/btn_6.png",
    .lastTileButton = "game/csmj/operBtn/btn_5.png",
    .chowClampScaled = false,
    .makeMeld = MJOPCard::CreateMeld,
};

namespace {

// Movements and tags run in the same order, four of each, beginning with the type in firstType; a
// change to one list needs the same change in the other.
const MJ::HunanOpeningLook kOpening = {
    .file = "game/csmj/qishouhuAnimation/qishouhuAnimation.csb",
    .armature = "qishouhuAnimation",
    .firstType = plovex::kCsmjBigFourJoys,
    .movements = {"Animationdasixi", "Animationliuliushui", "Animationquyise", "Animationbanban"},
    .tags = {"game/csmj/tag_dasixi.png", "game/csmj/tag_liuliu.png", "game/csmj/tag_queyise.png",
             "game/csmj/tag_banban.png"},
};

}  // namespace

const MJ::HunanSeatLook kSeatLook = {
    .family = &kFamily,
    .layouts = &MJ::HunanSeatLayouts(),
    .headBkLocal = "game/csmj/head_bk_0.png",
    .headBkOther = "game/csmj/head_bk_1.png",
    .ready = "game/csmj/head_ok.png",
    .banker = "game/csmj/banker.png",
    .autoMark = "game/csmj/tuoguan.png",
    .offline = nullptr,
    .birder = "game/csmj/birder.png",
    .opening = &kOpening,
    .emptySeatIsVip = false,
    .wildTiles = true,
    .resetClearsMarks = false,
    .autoCover = CMJPlayer0::kAutoCover,
    .autoButton = CMJPlayer0::kAutoButton,
    .drawAlwaysDiscards = false,
    // In a draw every real operation but the last tile, elsewhere any of the low twelve bits.
    .drawBarBits = 0xFFF & ~MJ::MJ_OP_HAIDI,
    .barBits = 0xFFF,
};

}  // namespace CSMJ
