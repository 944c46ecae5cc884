// A Hunan mahjong tile (Changsha and Yueyang): the base tile sprite with the yellow back.
#pragma once

#include "games/mahjong/view/base_mj_card.h"

namespace MJ {

class HunanTile : public BaseMJCard {
 public:
  HunanTile(std::uint8_t tile, int view, CardType type) : BaseMJCard(tile, view, type) {}
  static engine::Ref<HunanTile> create(std::uint8_t tile, int view, CardType type) {
    return CreateCard<HunanTile>(tile, view, type);
  }
  int GetCardStyle() const override { return kYellow; }
};

}  // namespace MJ
