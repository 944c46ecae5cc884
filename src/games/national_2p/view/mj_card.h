// The two-player tiles and melds: the national tile and meld, the opponent (view 1) drawn with the top-view pictures
// and laid out right to left, and the hand order.
#pragma once

#include <cstdint>

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/national_tile.h"

namespace GB2PMJ {

// The pictures a two-player view is drawn with: the bottom for view 0, the top for any other.
inline int LookView(int view) {
  return view == 0 ? 0 : 2;
}

struct MJCard {
  static engine::Ref<MJ::NationalTile> create(std::uint8_t tile, int view, MJ::BaseMJCard::CardType type) {
    return MJ::NationalTile::create(tile, LookView(view), type);
  }
};

struct MJOPCard {
  // Null when the code gives no tiles.
  static engine::Ref<MJ::NationalMeld> create(int view, std::uint8_t tile, int code) {
    return MJ::NationalMeld::create(LookView(view), tile, code);
  }
};

inline bool card_compare(const MJ::NationalTile* a, const MJ::NationalTile* b) {
  return MJ::SortKeyLess(a->m_nSortKey, b->m_nSortKey);
}

}  // namespace GB2PMJ
