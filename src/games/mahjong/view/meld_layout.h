// Where the tiles of a shown meld go in each seat view: the step after each tile and the place of a kong's fourth.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/geometry.h"
#include "engine/scene/node.h"

namespace MJ {

struct MeldStep {
  engine::Vec2 step;
  // Change of z order after each tile.
  int zStep;
  // The fourth tile of a kong: its place (an axis left at `kKeep` stays where the walk reached) and z order.
  engine::Vec2 fourth;
  int fourthZ;
};

inline constexpr float kKeep = 1e9f;
inline constexpr int kMeldZ = 10;

// The meld sprites of the national games, step 70 at the bottom.
inline constexpr std::array<MeldStep, 4> kMeldSteps = {{
    {{70, 0}, 0, {70, 22}, 10},
    {{0, 30}, -1, {kKeep, 44}, 11},
    {{-37, 0}, 0, {-37, 13}, 10},
    {{0, -30}, 0, {kKeep, -18}, 10},
}};

// Changsha and Yueyang lay the bottom row one point wider.
inline constexpr std::array<MeldStep, 4> kMeldStepsWide = {{
    {{71, 0}, 0, {71, 22}, 10},
    {{0, 30}, -1, {0, 44}, 11},
    {{-37, 0}, 0, {-37, 13}, 10},
    {{0, -30}, 0, {0, -18}, 10},
}};

// One tile's place in a meld and its z order.
struct MeldSpot {
  engine::Vec2 at;
  int z = kMeldZ;
};

// The places of a meld's tiles in layout order: from the origin, `step` on after each tile (the z order by
// `zStep`), the fourth tile where `fourth` puts it from the spot the walk has reached.
template <class Fourth>
std::vector<MeldSpot> MeldSpots(std::size_t count, engine::Vec2 step, int zStep, Fourth&& fourth) {
  std::vector<MeldSpot> spots;
  MeldSpot here{{0, 0}, kMeldZ};
  for (std::size_t i = 0; i < count; ++i) {
    if (i == 3) {
      here = fourth(here);
    }
    spots.push_back(here);
    here.at = here.at + step;
    here.z += zStep;
  }
  return spots;
}

// Lays each tile `make` makes (null for none) on its spot, anchored at its lower left corner, into the meld and the
// meld's list, which then takes its first tile's size. False when no tile was made.
template <class Tile, class Make>
bool LayMeldTiles(engine::Node& meld, std::vector<engine::Ref<Tile>>& laid, const std::vector<std::uint8_t>& tiles,
                  const std::vector<MeldSpot>& spots, Make&& make) {
  for (std::size_t i = 0; i < tiles.size() && i < spots.size(); ++i) {
    engine::Ref<Tile> card = make(tiles[i]);
    if (card) {
      card->SetAnchorPoint({0, 0});
      card->SetPosition(spots[i].at);
      meld.AddChild(card.get(), spots[i].z);
      laid.push_back(card);
    }
  }
  if (laid.empty()) {
    return false;
  }
  meld.SetContentSize(laid.front()->ContentSize());
  return true;
}

}  // namespace MJ
