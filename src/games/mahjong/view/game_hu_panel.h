// A game's ready-hand panel: the base panel drawing its winning tiles with the game's own tile sprite. `Panel` is the
// game's panel class, which adds what else its game shows differently.
#pragma once

#include "games/mahjong/view/base_mj_hu_panel.h"

namespace MJ {

template <class Panel, class Card>
class GameHuPanel : public BaseMJHuPanel {
 public:
  // Null when the record gives nothing to show.
  static engine::Ref<Panel> create(const TingParam& param, bool fromButton) {
    auto panel = engine::MakeRef<Panel>();
    if (!panel->init(param, fromButton)) {
      return nullptr;
    }
    return panel;
  }
  engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const override {
    return Card::create(tile, view, type);
  }
};

}  // namespace MJ
