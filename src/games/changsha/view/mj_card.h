// A Changsha mahjong tile: the base tile sprite with the yellow back.
#pragma once

#include "games/mahjong/view/base_mj_card.h"

namespace CSMJ {

class MJCard : public MJ::BaseMJCard {
 public:
  MJCard(std::uint8_t tile, int view, CardType type) : BaseMJCard(tile, view, type) {}
  static engine::Ref<MJCard> create(std::uint8_t tile, int view, CardType type) {
    return MJ::CreateCard<MJCard>(tile, view, type);
  }
  int GetCardStyle() const override { return kYellow; }
};

}  // namespace CSMJ
