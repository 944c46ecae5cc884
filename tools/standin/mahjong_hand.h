// The hand arithmetic that the stand-in's mahjong games share: the tile set, sets and a pair, ready hands and the
// tiles each operation code moves.
#pragma once

#include <cstdint>
#include <vector>

namespace standin::mahjong {

using Tiles = std::vector<std::uint8_t>;

// The three numbered suits of the client's tile table (characters, bamboos, dots: 0x1n, 0x2n and 0x3n), numbers 1 to
// 9, without honours or flowers: a tile byte is suit << 4 | number.
inline constexpr int kSuits = 3;
inline constexpr int kNumbers = 9;
inline constexpr int kCopies = 4;

inline int SuitOf(std::uint8_t tile) {
  return tile >> 4;
}
inline int NumberOf(std::uint8_t tile) {
  return tile & 0x0F;
}
inline std::uint8_t MakeTile(int suit, int number) {
  return static_cast<std::uint8_t>(suit << 4 | number);
}
bool IsTile(int tile);

// Every tile of one kind of the set, in order.
Tiles Kinds();
// The whole wall, four of each kind, unshuffled.
Tiles FullWall();

int Count(const Tiles& tiles, std::uint8_t tile);
// Removes one of each listed tile; false (and the hand unchanged) when one is missing.
bool RemoveAll(Tiles& hand, const Tiles& tiles);

// What a hand of concealed tiles can be split into, counted with the melds already shown.
struct HandShape {
  bool setsAndPair = false;  // every tile in sets of three and one pair
  bool pairOf258 = false;    // ... with some split whose pair is a 2, 5 or 8
  bool allPungs = false;     // ... with some split of pungs only
  bool sevenPairs = false;   // fourteen concealed tiles in seven pairs
};
HandShape ShapeOf(const Tiles& concealed);

// The tiles that the hand of 3n+1 concealed tiles needs, each kind (of the set given, else of the suits) once, given
// whether the win test accepts it.
template <class Accept>
Tiles NeededTiles(const Tiles& concealed, Accept&& accepts, const Tiles& kinds = Kinds()) {
  Tiles needed;
  for (const std::uint8_t kind : kinds) {
    Tiles with = concealed;
    with.push_back(kind);
    if (accepts(with)) {
      needed.push_back(kind);
    }
  }
  return needed;
}

// The tiles that leave the hand when the operation is made on tile t (chows work on the low nibble, as the clients
// do); empty for codes that move none.
Tiles TilesTaken(int code, std::uint8_t t);
// The tiles a meld of the operation on tile t shows, faces only; a concealed kong shows one face to the other chairs.
Tiles MeldTiles(int code, std::uint8_t t, bool own);

}  // namespace standin::mahjong
