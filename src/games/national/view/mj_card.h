// The national tiles and melds: the family's tile and meld with the red back, drawn with each view's own pictures,
// and the hand order.
#pragma once

#include <cstdint>

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/national_tile.h"

namespace GBMJ {

inline constexpr int kCardStyle = MJ::BaseMJCard::kRed;

struct MJCard {
  static engine::Ref<MJ::NationalTile> create(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) {
    return MJ::NationalTile::create(tile, view, type, kCardStyle);
  }
};

struct MJOPCard {
  // Null when the code gives no tiles.
  static engine::Ref<MJ::NationalMeld> create(int view, std::uint8_t tile, int code) {
    return MJ::NationalMeld::create(view, tile, code, kCardStyle);
  }
};

inline bool card_compare(const MJ::NationalTile* a, const MJ::NationalTile* b) {
  return MJ::SortKeyLess(a->m_nSortKey, b->m_nSortKey);
}

}  // namespace GBMJ
