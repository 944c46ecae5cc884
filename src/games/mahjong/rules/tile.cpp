/*
 * Derives file names and tile lists from a tile byte and an operation code. MeldTiles gives what
 * the table shows and TilesTaken what leaves the hand; both pass the code through MeldKind first,
 * so they agree on which codes count as kongs.
 */
#include "games/mahjong/rules/tile.h"

#include <cstdio>

#include "games/mahjong/rules/mj_operate.h"

namespace MJ {

std::string TileFaceName(std::uint8_t tile) {
  char name[64];
  std::snprintf(name, sizeof name, "game/common/mahjong/MJCard/Front/card_%d%d.png", TileSuit(tile), TileNumber(tile));
  return name;
}

std::string TileSoundName(std::string_view soundFolder, bool male, std::uint8_t tile) {
  // Each nibble is at most 15, so the two numbers add at most four digits and the name fits.
  char name[32];
  std::snprintf(name, sizeof name, "/card_%d%d.mp3", TileSuit(tile), TileNumber(tile));
  return std::string(soundFolder) + (male ? "/male" : "/female") + name;
}

namespace {

// Folds Changsha's replacement kongs onto the kongs they look like.
int MeldKind(int code, bool replacementKongs) {
  // Without the flag these codes stay as they are and both callers return an empty list; 512, for
  // one, is also MJ_OP_XIAO.
  if (replacementKongs) {
    switch (code) {
      case MJ_OP_BU_EXPOSED:
        return MJ_OP_GANG_EXPOSED;
      case MJ_OP_BU_ADDED:
        return MJ_OP_GANG_ADDED;
      case MJ_OP_BU_CONCEALED:
        return MJ_OP_GANG_CONCEALED;
      default:
        break;
    }
  }
  return code;
}

}  // namespace

std::vector<std::uint8_t> MeldTiles(int code, std::uint8_t t, bool replacementKongs) {
  const auto n = [t](int k) { return TileNeighbour(t, k); };
  switch (MeldKind(code, replacementKongs)) {
    case MJ_OP_CHI_LOW:
      return {t, n(1), n(2)};
    case MJ_OP_CHI_MID:
      return {n(-1), t, n(1)};
    case MJ_OP_CHI_HIGH:
      return {n(-2), n(-1), t};
    case MJ_OP_PENG:
      return {t, t, t};
    case MJ_OP_GANG_EXPOSED:
    case MJ_OP_GANG_ADDED:
      return {t, t, t, t};
    case MJ_OP_GANG_CONCEALED:
      return {kTileBack, kTileBack, kTileBack, t};
    default:
      return {};
  }
}

// Leaves out the tile that comes from another player: a low chow on 0x13 shows 0x13, 0x14, 0x15
// but takes only 0x14 and 0x15.
std::vector<std::uint8_t> TilesTaken(int code, std::uint8_t t, bool replacementKongs) {
  const auto n = [t](int k) { return TileNeighbour(t, k); };
  switch (MeldKind(code, replacementKongs)) {
    case MJ_OP_CHI_LOW:
      return {n(1), n(2)};
    case MJ_OP_CHI_MID:
      return {n(-1), n(1)};
    case MJ_OP_CHI_HIGH:
      return {n(-1), n(-2)};
    case MJ_OP_PENG:
      return {t, t};
    case MJ_OP_GANG_EXPOSED:
      return {t, t, t};
    case MJ_OP_GANG_ADDED:
      // The other three already lie on the table as a pung.
      return {t};
    case MJ_OP_GANG_CONCEALED:
      return {t, t, t, t};
    default:
      return {};
  }
}

}  // namespace MJ
