// Which tiles exist: the one table that the pack's faces and voices and the stand-in server's walls are made from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace MJ {

// Suit nibbles. Characters, bamboos and dots run 1 to 9; honours are the four winds (1-4) and three dragons (5-7);
// flowers run 1 to 8.
enum TileSuitKind : int {
  kSuitCharacters = 1,
  kSuitBamboos = 2,
  kSuitDots = 3,
  kSuitHonours = 4,
  kSuitFlowers = 5,
};

// Tile bytes in the order a record or a seat holds them.
using Tiles = std::vector<std::uint8_t>;

inline constexpr int kWinds = 4;
inline constexpr int kDragons = 3;
inline constexpr int kFlowers = 8;

// No set holds more tiles: four of each of the 34 faces and the eight flowers. A longer list of tiles from a server is
// cut here, so that it cannot make a table lay out tiles without end.
inline constexpr std::size_t kMostTiles = 4 * (3 * 9 + kWinds + kDragons) + kFlowers;
// Nor can a seat show more melds than a whole set makes; a seat holding that many takes no more.
inline constexpr std::size_t kMostMelds = kMostTiles / 3;

inline std::uint8_t MakeTile(int suit, int number) {
  return static_cast<std::uint8_t>((suit << 4) | number);
}

// One of each face, in hand order: the three numbered suits, then the honours; flowers when asked for.
std::vector<std::uint8_t> AllTiles(bool honours = true, bool flowers = true);

}  // namespace MJ
