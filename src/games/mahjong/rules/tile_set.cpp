/*
 * Lists each face once by walking the suits in ascending order, so the bytes rise from 0x11; the
 * numbered suits give 27 faces, honours add 7 and flowers 8, 42 in all.
 */
#include "games/mahjong/rules/tile_set.h"

namespace MJ {

std::vector<std::uint8_t> AllTiles(bool honours, bool flowers) {
  std::vector<std::uint8_t> tiles;
  for (const int suit : {kSuitCharacters, kSuitBamboos, kSuitDots}) {
    for (int number = 1; number <= 9; ++number) {
      tiles.push_back(MakeTile(suit, number));
    }
  }
  if (honours) {
    for (int number = 1; number <= kWinds + kDragons; ++number) {
      tiles.push_back(MakeTile(kSuitHonours, number));
    }
  }
  if (flowers) {
    for (int number = 1; number <= kFlowers; ++number) {
      tiles.push_back(MakeTile(kSuitFlowers, number));
    }
  }
  return tiles;
}

}  // namespace MJ
