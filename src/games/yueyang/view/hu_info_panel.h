// The Yueyang ready-hand panel: the base panel with the game's tiles and no fan line under a winning tile.
#pragma once

#include "games/mahjong/view/base_mj_hu_panel.h"
#include "games/yueyang/view/widgets.h"

namespace YYMJ {

class HuInfoPanel : public MJ::BaseMJHuPanel {
 public:
  // Null when the record gives nothing to show.
  static engine::Ref<HuInfoPanel> create(const TingParam& param, bool fromButton) {
    auto panel = engine::MakeRef<HuInfoPanel>();
    if (!panel->init(param, fromButton)) {
      return nullptr;
    }
    return panel;
  }
  engine::Ref<MJ::BaseMJCard> CreateMJCard(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) const override {
    return MJCard::create(tile, view, type);
  }
  std::string GetFanName() const override { return {}; }
};

}  // namespace YYMJ
