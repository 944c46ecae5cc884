// The tile byte: its nibbles, its neighbours, the names built from it, and the tiles an operation moves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MJ {

// Byte 0 is a face-down tile: only its back is drawn.
inline constexpr std::uint8_t kTileBack = 0;

inline int TileSuit(std::uint8_t tile) {
  return tile >> 4;
}

inline int TileNumber(std::uint8_t tile) {
  return tile & 0x0F;
}

// The neighbour k steps along the suit. The number wraps in the low nibble and never carries into the suit; the
// server only offers chows that exist.
inline std::uint8_t TileNeighbour(std::uint8_t tile, int k) {
  return static_cast<std::uint8_t>((tile & 0xF0) | ((tile + k) & 0x0F));
}

// "game/common/mahjong/MJCard/Front/card_<suit><number>.png", both decimal.
std::string TileFaceName(std::uint8_t tile);
// The spoken name of a discard in a game's sound folder ("GameSound/hunanmj"), for "male" or "female".
std::string TileSoundName(std::string_view soundFolder, bool male, std::uint8_t tile);

// The meld an operation shows, in layout order: a concealed kong is three backs, then the tile. Codes 512 to 2048
// count as kongs only where `replacementKongs` is set (Changsha). Any other code gives an empty list.
std::vector<std::uint8_t> MeldTiles(int code, std::uint8_t tile, bool replacementKongs = false);
// The tiles an operation takes from the hand.
std::vector<std::uint8_t> TilesTaken(int code, std::uint8_t tile, bool replacementKongs = false);

// Hand order: ascending by sort key (the tile byte, 0 for the wild tile), strictly less.
inline bool SortKeyLess(int a, int b) {
  return a < b;
}

}  // namespace MJ
