// The national tiles and melds: the family's tile and meld with the red back, drawn with each view's own pictures,
// and the hand order.
#pragma once

#include "games/mahjong/view/national_tile.h"

namespace GBMJ {

inline constexpr int kCardStyle = MJ::BaseMJCard::kRed;

using MJCard = MJ::NationalTileMaker<kCardStyle, false>;
using MJOPCard = MJ::NationalMeldMaker<kCardStyle, false>;

inline bool card_compare(const MJ::NationalTile* a, const MJ::NationalTile* b) {
  return MJ::HandOrderLess(a, b);
}

}  // namespace GBMJ
