// The readers that turn what a mahjong record carries (tile lists, operations, ready-hand offers, lists of numbers)
// into the plain values the tables and seats take. The records of every family name these fields alike.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/base_mj_hu_panel.h"

namespace MJ {

using Tings = std::vector<BaseMJHuPanel::TingParam>;

// A list of tiles a message carries, cut at a whole set.
inline Tiles TilesOf(std::string_view bytes) {
  return Tiles(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), kMostTiles)));
}

template <class List>
Offers OffersOf(const List& list) {
  Offers out;
  out.reserve(list.size());
  for (const auto& op : list) {
    out.push_back({op.code.value(), op.tile.value()});
  }
  return out;
}

template <class List>
std::vector<int> IntsOf(const List& list) {
  std::vector<int> out;
  out.reserve(list.size());
  for (const auto& value : list) {
    out.push_back(value.value());
  }
  return out;
}

// One value for each of `types` from the list sent beside them; a type without its value counts 0.
template <class List>
std::vector<int> ValuesFor(const std::vector<int>& types, const List& values) {
  std::vector<int> out(types.size(), 0);
  for (std::size_t k = 0; k < types.size() && k < values.size(); ++k) {
    out[k] = values[k].value();
  }
  return out;
}

template <class Ting>
BaseMJHuPanel::TingParam TingOf(const Ting& param) {
  BaseMJHuPanel::TingParam ting;
  ting.discardTile = param.discardTile.value();
  ting.winningTiles = param.winningTiles;
  ting.fans = param.fanByWinningTile;
  ting.tilesLeft = param.tilesLeftByWinningTile;
  return ting;
}

template <class List>
Tings TingsOf(const List& list) {
  Tings out;
  out.reserve(list.size());
  for (const auto& ting : list) {
    out.push_back(TingOf(ting));
  }
  return out;
}

// Whether any offer carries one of the bits.
inline bool AnyBit(const Offers& offers, int bits) {
  return std::any_of(offers.begin(), offers.end(),
                     [bits](const MJ_OPERATE& offer) { return (offer.code & bits) != 0; });
}

}  // namespace MJ
