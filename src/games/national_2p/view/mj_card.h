// The two-player tiles and melds: the national tile and meld, the opponent (view 1) drawn with the top-view pictures
// and laid out right to left, and the hand order.
#pragma once

#include "games/mahjong/view/national_tile.h"

namespace GB2PMJ {

using MJCard = MJ::NationalTileMaker<MJ::BaseMJCard::kYellow, true>;
using MJOPCard = MJ::NationalMeldMaker<MJ::BaseMJCard::kYellow, true>;

inline bool card_compare(const MJ::NationalTile* a, const MJ::NationalTile* b) {
  return MJ::HandOrderLess(a, b);
}

}  // namespace GB2PMJ
