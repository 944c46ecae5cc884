#include "games/changsha/view/mj_op_card.h"

namespace CSMJ {

const MJ::HunanFamily kFamily = {
    .replacementKongs = true,
    .tileListStep = 71,
    .replacementKongButton = "game/csmj/operBtn/btn_6.png",
    .lastTileButton = "game/csmj/operBtn/btn_5.png",
    .chowClampScaled = false,
    .makeMeld = [](int view, std::uint8_t tile, int code) -> engine::Ref<MJ::HunanMeld> {
      return MJOPCard::create(view, tile, code);
    },
};

}  // namespace CSMJ
