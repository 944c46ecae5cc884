// The Changsha ready-hand panel: the base panel over the game's ting record, with the game's tiles.
#pragma once

#include "games/changsha/messages.h"
#include "games/changsha/view/mj_card.h"
#include "games/mahjong/view/base_mj_hu_panel.h"
#include "games/mahjong/view/hunan_records.h"

namespace CSMJ {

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
    return create(MJ::TingOf(param), fromButton);
  }
  engine::Ref<MJ::BaseMJCard> CreateMJCard(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) const override {
    return MJCard::create(tile, view, type);
  }
};

}  // namespace CSMJ
