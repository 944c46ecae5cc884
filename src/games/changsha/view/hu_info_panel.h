// The Changsha ready-hand panel: the base panel over the game's ting record, with the game's tiles.
#pragma once

#include "games/changsha/messages.h"
#include "games/changsha/view/mj_card.h"
#include "games/mahjong/view/base_mj_hu_panel.h"

namespace CSMJ {

// The base panel's input from the game's ting record.
inline MJ::BaseMJHuPanel::TingParam TingOf(const plovex::CSMJ_TING_PARAM& param) {
  MJ::BaseMJHuPanel::TingParam ting;
  ting.discardTile = param.discardTile.value();
  ting.winningTiles = param.winningTiles;
  ting.fans = param.fanByWinningTile;
  ting.tilesLeft = param.tilesLeftByWinningTile;
  return ting;
}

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
  static engine::Ref<HuInfoPanel> create(const plovex::CSMJ_TING_PARAM& param, bool fromButton) {
    return create(TingOf(param), fromButton);
  }
  engine::Ref<MJ::BaseMJCard> CreateMJCard(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) const override {
    return MJCard::create(tile, view, type);
  }
};

}  // namespace CSMJ
