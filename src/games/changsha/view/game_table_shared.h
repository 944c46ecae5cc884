// The timer names, the turn clock and the record readers that the files of the Changsha table share.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "games/changsha/view/mj_player.h"
#include "games/mahjong/rules/tile_set.h"

namespace CSMJ {

inline constexpr char kDealTimer[] = "csmj.deal";
inline constexpr char kClosedTimer[] = "csmj.closed";
inline constexpr char kOpenedTimer[] = "csmj.opened";
inline constexpr char kWildTimer[] = "csmj.wild";

// Turn clocks in seconds.
inline constexpr float kTurnClock = 10;

// A list of tiles a message carries, cut at a whole set.
inline Tiles TilesOf(std::string_view bytes) {
  return Tiles(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), MJ::kMostTiles)));
}

inline Offers OffersOf(const trivem::VectorT<plovex::CSMJ_OPERATE>& list) {
  return Offers(list.begin(), list.end());
}

inline bool AnyBit(const trivem::VectorT<plovex::CSMJ_OPERATE>& offers, int bits) {
  return std::any_of(offers.begin(), offers.end(),
                     [bits](const plovex::CSMJ_OPERATE& offer) { return (offer.code.value() & bits) != 0; });
}

inline std::vector<int> IntsOf(const trivem::VectorT<trivem::VariantIntT<int>>& list) {
  std::vector<int> out;
  out.reserve(list.size());
  for (const auto& value : list) {
    out.push_back(value.value());
  }
  return out;
}

}  // namespace CSMJ
