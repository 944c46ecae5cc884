#include <gtest/gtest.h>

#include "games/army_chess/rules/game_logic.h"

namespace Kardombel {
namespace {

SMALL_POINT P(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

using Path = std::vector<SMALL_POINT>;

Path Find(const GameLogic& logic, SMALL_POINT from, SMALL_POINT to) {
  Path path;
  if (!logic.FindPath(0, from, to, path)) {
    path.clear();
  }
  return path;
}

// Every path found is one a mover could walk: it starts and ends where asked, steps to neighbouring cells or
// flies in one leg, and passes only empty cells.
void ExpectWalkable(const GameLogic& logic, const Path& path, SMALL_POINT from, SMALL_POINT to) {
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), from);
  EXPECT_EQ(path.back(), to);
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    EXPECT_EQ(logic.GetChess(path[i]), nullptr);
  }
  if (path.size() > 2) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      EXPECT_NE(GameLogic::CalcDirection(path[i - 1], path[i]), 0);
    }
  }
}

TEST(ArmyChessPathSearch, ALonePieceReachesTheCountedTargets) {
  struct Case {
    CHESS chess;
    int pairs;
  };
  const Case cases[] = {{0x24, 1321}, {0x44, 6045}, {0x64, 8613}};
  for (const Case& c : cases) {
    int starts = 0;
    int pairs = 0;
    for (int from = 0; from < kCells; ++from) {
      const SMALL_POINT start = P(from % kColumns, from / kColumns);
      const std::uint8_t trait = TraitOf(start);
      if (trait == 0 || (trait & kBigCamp) != 0) {
        continue;
      }
      ++starts;
      GameLogic logic;
      logic.PutChess(0, start, c.chess);
      for (int to = 0; to < kCells; ++to) {
        const SMALL_POINT target = P(to % kColumns, to / kColumns);
        Path path;
        if (logic.FindPath(0, start, target, path)) {
          ++pairs;
          ExpectWalkable(logic, path, start, target);
          // No long move ends on a big camp, and none on the mover's own.
          EXPECT_TRUE(path.size() == 2 || !(TraitOf(target) & kBigCamp));
          EXPECT_NE(target.y, 0);
        }
      }
    }
    EXPECT_EQ(starts, 133);
    EXPECT_EQ(pairs, c.pairs) << int(c.chess);
  }
}

TEST(ArmyChessPathSearch, ArmyRunsFollowOneLine) {
  GameLogic logic;
  logic.PutChess(0, P(3, 1), 0x24);
  const Path run = Find(logic, P(3, 1), P(3, 10));
  ASSERT_EQ(run.size(), 10u);
  for (int y = 1; y <= 10; ++y) {
    EXPECT_EQ(run[y - 1], P(3, y));
  }
  EXPECT_TRUE(Find(logic, P(3, 1), P(5, 6)).empty());  // no shared line

  // Round the bend of the line through (3, 1)-(3, 5) and (2, 6)-(0, 6).
  GameLogic bend;
  bend.PutChess(0, P(3, 3), 0x24);
  EXPECT_EQ(Find(bend, P(3, 3), P(0, 6)), (Path{P(3, 3), P(3, 4), P(3, 5), P(2, 6), P(1, 6), P(0, 6)}));

  // A piece in between blocks the run; an enemy piece at the end is attacked.
  logic.PutChess(1, P(3, 6), 0x2f);
  EXPECT_TRUE(Find(logic, P(3, 1), P(3, 10)).empty());
  ExpectWalkable(logic, Find(logic, P(3, 1), P(3, 6)), P(3, 1), P(3, 6));
  logic.PutChess(0, P(3, 9), 0x25);
  EXPECT_TRUE(Find(logic, P(3, 6), P(3, 9)).empty());  // not the side's piece

  // A single step goes anywhere next door, even from land to sea off the railways.
  GameLogic step;
  step.PutChess(0, P(4, 7), 0x24);
  EXPECT_EQ(Find(step, P(4, 7), P(3, 7)), (Path{P(4, 7), P(3, 7)}));
  EXPECT_TRUE(Find(step, P(4, 7), P(4, 9)).empty());
}

TEST(ArmyChessPathSearch, NavySailsConnectedSea) {
  GameLogic land;
  land.PutChess(0, P(4, 2), 0x44);  // land, off the railways
  EXPECT_EQ(Find(land, P(4, 2), P(4, 3)).size(), 2u);
  EXPECT_TRUE(Find(land, P(4, 2), P(4, 4)).empty());
  EXPECT_TRUE(Find(land, P(4, 2), P(3, 7)).empty());

  GameLogic sea;
  sea.PutChess(0, P(3, 2), 0x44);
  const Path sail = Find(sea, P(3, 2), P(9, 10));
  ExpectWalkable(sea, sail, P(3, 2), P(9, 10));
  for (const SMALL_POINT point : sail) {
    EXPECT_TRUE(TraitOf(point) & kSea);
  }
  EXPECT_EQ(sail.size(), 15u);                       // a shortest way across the sea
  EXPECT_TRUE(Find(sea, P(3, 2), P(9, 8)).empty());  // land off the lines of (3, 2)

  // Enemy pieces stop the fleet; a closed strait leaves no way.
  GameLogic strait;
  strait.PutChess(0, P(0, 7), 0x44);
  strait.PutChess(1, P(0, 6), 0x2f);
  strait.PutChess(1, P(0, 10), 0x2f);
  strait.PutChess(1, P(0, 8), 0x2f);
  EXPECT_TRUE(Find(strait, P(0, 7), P(0, 9)).empty());
  ExpectWalkable(strait, Find(strait, P(0, 7), P(0, 8)), P(0, 7), P(0, 8));
}

TEST(ArmyChessPathSearch, AirForceFliesFromLand) {
  GameLogic logic;
  logic.PutChess(0, P(2, 2), 0x64);
  logic.PutChess(1, P(5, 5), 0x2f);
  logic.PutChess(1, P(8, 12), 0x2f);
  logic.PutChess(0, P(8, 3), 0x22);
  EXPECT_EQ(Find(logic, P(2, 2), P(8, 12)), (Path{P(2, 2), P(8, 12)}));  // over other pieces
  EXPECT_EQ(Find(logic, P(2, 2), P(9, 9)).size(), 2u);
  EXPECT_TRUE(Find(logic, P(2, 2), P(5, 16)).empty());  // a big camp only by a step
  EXPECT_TRUE(Find(logic, P(2, 2), P(8, 3)).empty());   // an own piece
  EXPECT_TRUE(Find(logic, P(2, 2), P(1, 2)).empty());   // no board cell

  // From a land cell on a railway the run is taken first.
  GameLogic rail;
  rail.PutChess(0, P(5, 2), 0x64);
  EXPECT_EQ(Find(rail, P(5, 2), P(5, 5)), (Path{P(5, 2), P(5, 3), P(5, 4), P(5, 5)}));

  // From sea only the railways.
  GameLogic sea;
  sea.PutChess(0, P(3, 2), 0x64);
  EXPECT_EQ(Find(sea, P(3, 2), P(3, 8)).size(), 7u);
  EXPECT_TRUE(Find(sea, P(3, 2), P(4, 8)).empty());
}

TEST(ArmyChessPathSearch, PiecesInBigCampsNeverMove) {
  GameLogic logic;
  logic.PutChess(0, P(5, 16), 0x64);
  logic.PutChess(0, P(6, 15), 0x24);
  EXPECT_TRUE(Find(logic, P(5, 16), P(5, 15)).empty());
  EXPECT_EQ(Find(logic, P(6, 15), P(6, 16)).size(), 2u);  // the opponent's camp by one step
  EXPECT_TRUE(Find(logic, P(6, 15), P(7, 16)).empty());
}

}  // namespace
}  // namespace Kardombel
