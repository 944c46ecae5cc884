// The Changsha choice layers above an operation button: the Hunan chow and kong choosers.
#pragma once

#include "games/mahjong/view/hunan_choice_layers.h"
#include "games/mahjong/view/hunan_kong_button.h"

namespace CSMJ {

using CCSMJChiLayer = MJ::HunanChowLayer;
using CCSMJGangLayer = MJ::HunanKongLayer;
using CGangCardBtn = MJ::HunanKongButton;
using MJ::kTagBu;
using MJ::kTagGang;

}  // namespace CSMJ
