// The Yueyang tiles, melds, operation bar and background: the Hunan widgets without the replacement kongs, the last
// tile, the start tiles and the bird, with the game's pictures.
#pragma once

#include <cstdint>
#include <vector>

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

class MJOPCard : public MJ::HunanMeld {
 public:
  // Null when the code gives no tiles (the replacement kongs give none here).
  static engine::Ref<MJOPCard> create(int view, std::uint8_t tile, int code) {
    return Make<MJOPCard>(kFamily, view, tile, code);
  }
  // Null for an empty list.
  static engine::Ref<MJOPCard> create(int view, const std::vector<std::uint8_t>& tiles) {
    return Make<MJOPCard>(kFamily, view, tiles);
  }
};

class CPGButton : public MJ::HunanOperationBar {
 public:
  CPGButton() : HunanOperationBar(kFamily) {}
  static engine::Ref<CPGButton> create(const std::vector<MJ::MJ_OPERATE>& offers) { return Make<CPGButton>(offers); }
  static engine::Ref<CPGButton> create(unsigned short code, std::uint8_t tile) {
    return Make<CPGButton>(static_cast<int>(code), tile);
  }
};

class TableBackground : public MJ::HunanBackground {
 public:
  static constexpr const char* kTimerSound = "GameSound/hunanmj/effect/last3s.mp3";
  static engine::Ref<TableBackground> create() { return Make<TableBackground>(); }
  TableBackground() : HunanBackground(kBackgroundLook) {}
};

}  // namespace YYMJ
