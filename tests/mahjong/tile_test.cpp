/*
 * Checks the tile rules as pure functions of a tile byte: the meld and the tiles taken for an
 * operation code, neighbouring tiles, picture and sound paths, and the full tile set. The tests
 * share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <set>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"

namespace MJ {
namespace {

using Tiles = std::vector<std::uint8_t>;

TEST(TileTest, MeldsAndTakenTilesByCode) {
  struct Case {
    int code;
    Tiles meld;
    Tiles taken;
  };
  // For the chi codes t is the lowest, middle or highest tile of the run, so 0x25 gives 25-26-27,
  // 24-25-26 or 23-24-25.
  const std::uint8_t t = 0x25;
  const Case cases[] = {
      {MJ_OP_CHI_LOW, {0x25, 0x26, 0x27}, {0x26, 0x27}},
      {MJ_OP_CHI_MID, {0x24, 0x25, 0x26}, {0x24, 0x26}},
      {MJ_OP_CHI_HIGH, {0x23, 0x24, 0x25}, {0x24, 0x23}},
      {MJ_OP_PENG, {t, t, t}, {t, t}},
      {MJ_OP_GANG_EXPOSED, {t, t, t, t}, {t, t, t}},
      {MJ_OP_GANG_ADDED, {t, t, t, t}, {t}},
      {MJ_OP_GANG_CONCEALED, {0, 0, 0, t}, {t, t, t, t}},
      {MJ_OP_HU, {}, {}},
      {MJ_OP_PASS, {}, {}},
      {MJ_OP_GANG_EXPOSED | MJ_OP_FLAG_DISCARD, {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeldTiles(c.code, t), c.meld) << c.code;
    // The comparison includes order: the high chi must yield 0x24 before 0x23.
    EXPECT_EQ(TilesTaken(c.code, t), c.taken) << c.code;
  }
}

TEST(TileTest, ReplacementKongsCountOnlyInChangsha) {
  // Without the third argument a replacement code is unknown and gives an empty meld.
  EXPECT_TRUE(MeldTiles(MJ_OP_BU_EXPOSED, 0x31).empty());
  EXPECT_EQ(MeldTiles(MJ_OP_BU_EXPOSED, 0x31, true), (Tiles{0x31, 0x31, 0x31, 0x31}));
  EXPECT_EQ(MeldTiles(MJ_OP_BU_CONCEALED, 0x31, true), (Tiles{0, 0, 0, 0x31}));
  EXPECT_EQ(TilesTaken(MJ_OP_BU_ADDED, 0x31, true), (Tiles{0x31}));
}

TEST(TileTest, NeighboursWrapInTheLowNibble) {
  // Stepping past 0xF stays in the same high nibble: 0x1F + 1 becomes 0x10, not 0x20.
  EXPECT_EQ(MeldTiles(MJ_OP_CHI_LOW, 0x1F), (Tiles{0x1F, 0x10, 0x11}));
  EXPECT_EQ(TileNeighbour(0x20, -1), 0x2F);
}

TEST(TileTest, NamesAreDecimalNibbles) {
  EXPECT_EQ(TileFaceName(0x15), "game/common/mahjong/MJCard/Front/card_15.png");
  EXPECT_EQ(TileFaceName(0x31), "game/common/mahjong/MJCard/Front/card_31.png");
  EXPECT_EQ(TileSoundName("GameSound/hunanmj", false, 0x29), "GameSound/hunanmj/female/card_29.mp3");
}

TEST(TileTest, TileSetHasUniqueFacesInHandOrder) {
  const Tiles all = AllTiles();
  EXPECT_EQ(all.size(), 27u + 7u + 8u);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
  EXPECT_EQ(std::set<std::uint8_t>(all.begin(), all.end()).size(), all.size());
  // With both flags off only the 27 remain of the 42 faces.
  EXPECT_EQ(AllTiles(false, false).size(), 27u);
}

}  // namespace
}  // namespace MJ
