// The national ready-hand panel: the base panel over the game's red tiles.
#pragma once

#include "games/mahjong/view/base_mj_hu_panel.h"
#include "games/national/view/mj_card.h"

namespace GBMJ {

class HuInfoPanel : public MJ::BaseMJHuPanel {
 public:
  static engine::Ref<HuInfoPanel> create(const TingParam& param, bool modal) {
    auto panel = engine::MakeRef<HuInfoPanel>();
    if (!panel->init(param, modal)) {
      return nullptr;
    }
    return panel;
  }
  engine::Ref<MJ::BaseMJCard> CreateMJCard(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) const override {
    return MJCard::create(tile, view, type);
  }
};

}  // namespace GBMJ
