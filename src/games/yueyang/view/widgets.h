// The Yueyang tiles, melds, operation bar and background: the Hunan widgets without the replacement kongs, the last
// tile, the start tiles and the bird, with the game's pictures.
#pragma once

#include "games/mahjong/view/hunan_background.h"
#include "games/mahjong/view/hunan_choice_layers.h"
#include "games/mahjong/view/hunan_kong_button.h"
#include "games/mahjong/view/hunan_meld.h"
#include "games/mahjong/view/hunan_operation_bar.h"
#include "games/mahjong/view/hunan_tile.h"

namespace YYMJ {

// Yueyang's part of what the Hunan widgets share.
extern const MJ::HunanFamily kFamily;
extern const MJ::HunanBackgroundLook kBackgroundLook;

using MJCard = MJ::HunanTile;
using CYUEYANGMJChiLayer = MJ::HunanChowLayer;
using CYUEYANGMJGangLayer = MJ::HunanKongLayer;
using CGangCardBtn = MJ::HunanKongButton;

using MJOPCard = MJ::HunanMeldOf<kFamily>;
using CPGButton = MJ::HunanOperationBarOf<kFamily>;

class TableBackground : public MJ::HunanBackground {
 public:
  static constexpr const char* kTimerSound = "GameSound/hunanmj/effect/last3s.mp3";
  static engine::Ref<TableBackground> create() { return Make<TableBackground>(); }
  TableBackground() : HunanBackground(kBackgroundLook) {}
};

}  // namespace YYMJ
