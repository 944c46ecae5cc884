// The Changsha row of operation buttons: the Hunan bar with the replacement-kong and last-tile buttons.
#pragma once

#include "games/changsha/view/choice_layers.h"
#include "games/changsha/view/mj_op_card.h"
#include "games/mahjong/view/hunan_operation_bar.h"

namespace CSMJ {

using CPGButton = MJ::HunanOperationBarOf<kFamily>;

}  // namespace CSMJ
