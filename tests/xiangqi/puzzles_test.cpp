#include "games/xiangqi/rules/puzzles.h"

#include <gtest/gtest.h>

#include <set>

#include "games/xiangqi/rules/move_generator.h"
#include "games/xiangqi/rules/move_rules.h"

namespace CCHESS {
namespace {

// Whether a stone of this type and colour can ever stand on (x, y).
bool CellFitsStone(int type, bool red, int x, int y) {
  const int row = red ? y : 9 - y;  // counted from its own back rank
  switch (type) {
    case kGeneral:
      return x >= 3 && x <= 5 && row <= 2;
    case kAdvisor:
      return (row == 0 || row == 2) ? (x == 3 || x == 5) : (row == 1 && x == 4);
    case kElephant:
      return (row == 0 || row == 4) ? (x == 2 || x == 6) : (row == 2 && (x == 0 || x == 4 || x == 8));
    case kSoldier:
      return row >= 5 || (row >= 3 && x % 2 == 0);
    default:
      return true;
  }
}

// Empty cells, at most 32 stones, no more of a kind than a side owns, each stone on a cell it can reach, both
// generals present, and black, not to move, not left in check.
void ExpectLegalPosition(const Board& board, int index) {
  static constexpr int kMostOfType[kStoneTypes] = {1, 2, 2, 2, 2, 2, 5};
  int counts[2][kStoneTypes] = {};
  int stones = 0;
  for (int i = 0; i < kCells; ++i) {
    const int code = board[i];
    if (code == kEmptyCell)
      continue;
    const auto type = TypeOfCode(code);
    ASSERT_TRUE(type) << "board " << index << " cell " << i << " holds " << code;
    ++stones;
    const bool red = IsRedCode(code);
    ++counts[red][*type];
    EXPECT_TRUE(CellFitsStone(*type, red, i % kColumns, kRows - 1 - i / kColumns))
        << "board " << index << " cell " << i;
  }
  EXPECT_LE(stones, 32) << "board " << index;
  for (int side = 0; side < 2; ++side) {
    EXPECT_EQ(counts[side][kGeneral], 1) << "board " << index;
    for (int type = 0; type < kStoneTypes; ++type)
      EXPECT_LE(counts[side][type], kMostOfType[type]) << index;
  }
  EXPECT_TRUE(IsBottomSideSafe(TurnBoard(board), false)) << "black in check on board " << index;
}

TEST(ChessPuzzles, EveryBoardIsALegalPositionAndDistinct) {
  std::set<Board> seen;
  for (int index = 0; index < kBoardCount; ++index) {
    ExpectLegalPosition(XQCJ_MAPLIST[index], index);
    EXPECT_TRUE(seen.insert(XQCJ_MAPLIST[index]).second) << "board " << index << " repeats an earlier one";
  }
}

// Our own puzzles (from entry 2 on): red to move wins within two moves whatever black answers, and not at once.
TEST(ChessPuzzles, OurPuzzlesAreForcedWinsForRed) {
  for (int index = 2; index < kBoardCount; ++index) {
    const Board& board = XQCJ_MAPLIST[index];
    EXPECT_FALSE(ForcesWinWithin(board, true, 1)) << "board " << index << " is won in one move";
    EXPECT_TRUE(ForcesWinWithin(board, true, 2)) << "board " << index;
  }
}

TEST(ChessPuzzles, ForcedWinSearchSeesMateAndDefence) {
  Board mate{};
  mate.fill(kEmptyCell);
  mate[CellIndex(4, 9)] = CodeOf(kGeneral, false);
  mate[CellIndex(3, 0)] = CodeOf(kGeneral, true);
  mate[CellIndex(8, 7)] = CodeOf(kChariot, true);
  mate[CellIndex(0, 8)] = CodeOf(kChariot, true);
  // The chariot to (8, 9) mates: row 8 is held, and column 3 faces the red general.
  EXPECT_TRUE(ForcesWinWithin(mate, true, 1));
  Board escape = mate;
  escape[CellIndex(0, 8)] = kEmptyCell;  // now the general steps down to row 8
  EXPECT_FALSE(ForcesWinWithin(escape, true, 1));
}

TEST(ChessPuzzles, NamesAndCheckedLookups) {
  EXPECT_EQ(NameOfIndex(0), "常规棋局");
  EXPECT_EQ(NameOfIndex(1), "七星聚会");
  EXPECT_EQ(NameOfIndex(37), NameOfIndex(95));
  EXPECT_EQ(NameOfIndex(151), "卒七星");
  EXPECT_EQ(NameOfIndex(159), "<残局8>");
  EXPECT_EQ(NameOfIndex(-1), "");
  EXPECT_EQ(NameOfIndex(kNameCount), "");
  EXPECT_EQ(BoardOfIndex(151), &XQCJ_MAPLIST[151]);
  EXPECT_EQ(BoardOfIndex(-1), nullptr);
  EXPECT_EQ(BoardOfIndex(kBoardCount), nullptr);
}

}  // namespace
}  // namespace CCHESS
