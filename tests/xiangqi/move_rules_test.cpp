/*
 * Pins down the movement rules on boards drawn as text, ten rows of nine characters with row 9
 * first and row 0 last, capitals being red. OwnStoneReaches is asked about stones of the side at
 * the bottom and EnemyStoneReaches about those coming from the top; both look at one stone's
 * movement only. IsBottomSideSafe and LegalMoves then judge the whole position, including whether
 * the bottom general is exposed.
 */
#include "games/xiangqi/rules/move_rules.h"

#include <gtest/gtest.h>

#include "board_text.h"
#include "games/xiangqi/rules/move_generator.h"
#include "games/xiangqi/rules/puzzles.h"

namespace CCHESS {
namespace {

using test::BoardFromText;

// One question to OwnStoneReaches: can the stone on (sx, sy) go to (tx, ty)? The text in what
// names the case when it fails.
struct ReachCase {
  const char* what;
  const char* board;
  int sx, sy, tx, ty;
  bool reaches;
};

// One stone under test on an otherwise sparse board; the generals stand out of the way.
constexpr const char* kGeneralInPalace =
    "...k....."
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    "....K....";
// The advisor on (4, 1) has its own soldier on (5, 2). Both eyes of the elephant on (2, 0), (1, 1)
// and (3, 1), are empty.
constexpr const char* kAdvisorElephant =
    "...k....."
    "........."
    "........."
    "........."
    "........."
    "........."
    "........."
    ".....P..."
    "....A...."
    "..E.K....";
// The soldier on (4, 3) stands on the horse's upward leg, which closes (5, 4). The legs (5, 2) and
// (3, 2) stay free for the sideways jumps.
constexpr const char* kHorses =
    "...k....."
    "........."
    "........."
    "........."
    "........."
    "........."
    "....p...."
    "....H...."
    "........."
    ".....K...";
// Up the cannon's column the soldier on (4, 4) is the screen and the one on (4, 6) the prey, so
// (4, 5) between them is out of reach. Along row 2 nothing stands between the cannon and (8, 2),
// so there is no capture there.
constexpr const char* kLines =
    "...k....."
    "........."
    "........."
    "....p...."
    "........."
    "....p...."
    "........."
    "R...C...p"
    "........."
    ".....K...";
// The river runs between rows 4 and 5: the soldier on (2, 3) has yet to cross it, the one on (0,
// 5) is already over.
constexpr const char* kSoldiers =
    "...k....."
    "........."
    "........."
    "........."
    "P........"
    "........."
    "..P......"
    "........."
    "........."
    ".....K...";

// Reach ignores the safety of the general: the sideways step to (3, 0) counts as reachable
// although it would face the other general down the open column 3.
const ReachCase kReachCases[] = {
    {"general one step", kGeneralInPalace, 4, 0, 4, 1, true},
    {"general sideways", kGeneralInPalace, 4, 0, 3, 0, true},
    {"general diagonal", kGeneralInPalace, 4, 0, 3, 1, false},
    {"general two steps", kGeneralInPalace, 4, 0, 4, 2, false},
    {"advisor diagonal in palace", kAdvisorElephant, 4, 1, 3, 2, true},
    {"advisor straight", kAdvisorElephant, 4, 1, 4, 2, false},
    {"advisor onto own stone", kAdvisorElephant, 4, 1, 5, 2, false},
    {"elephant open eye", kAdvisorElephant, 2, 0, 0, 2, true},
    {"elephant to the palace centre", kAdvisorElephant, 2, 0, 4, 2, true},
    {"horse blocked on the long leg", kHorses, 4, 2, 5, 4, false},
    {"horse sideways leg free", kHorses, 4, 2, 6, 3, true},
    {"horse sideways down", kHorses, 4, 2, 2, 1, true},
    {"horse not a horse move", kHorses, 4, 2, 6, 4, false},
    {"chariot along open row", kLines, 0, 2, 3, 2, true},
    {"chariot through a stone", kLines, 0, 2, 5, 2, false},
    {"chariot off its lines", kLines, 0, 2, 1, 3, false},
    {"cannon captures over one screen", kLines, 4, 2, 4, 6, true},
    {"cannon captures with no screen", kLines, 4, 2, 4, 4, false},
    {"cannon moves onto empty cell over a screen", kLines, 4, 2, 4, 5, false},
    {"cannon moves to empty cell", kLines, 4, 2, 4, 3, true},
    {"cannon captures along a row", kLines, 4, 2, 8, 2, false},
    {"soldier before the river straight up", kSoldiers, 2, 3, 2, 4, true},
    {"soldier before the river sideways", kSoldiers, 2, 3, 3, 3, false},
    {"soldier across the river sideways", kSoldiers, 0, 5, 1, 5, true},
    {"soldier never back", kSoldiers, 0, 5, 0, 4, false},
};

TEST(ChessMoveRules, OwnStoneReachTable) {
  for (const ReachCase& c : kReachCases) {
    EXPECT_EQ(OwnStoneReaches(BoardFromText(c.board), c.sx, c.sy, c.tx, c.ty), c.reaches) << c.what;
  }
}

TEST(ChessMoveRules, PalaceAndRiverBoundStones) {
  const Board board = BoardFromText(
      "...k....."
      "........."
      "........."
      "........."
      "........."
      "......E.."
      "........."
      "...K....."
      "........."
      ".........");
  EXPECT_FALSE(OwnStoneReaches(board, 3, 2, 2, 2)) << "general leaves the palace columns";
  EXPECT_FALSE(OwnStoneReaches(board, 3, 2, 3, 3)) << "general leaves the palace rows";
  // The eye (5, 5) is empty, so only the river can refuse this move.
  EXPECT_FALSE(OwnStoneReaches(board, 6, 4, 4, 6)) << "elephant crosses the river";
  EXPECT_TRUE(OwnStoneReaches(board, 6, 4, 8, 2));
}

TEST(ChessMoveRules, ElephantEyeBlocks) {
  const Board board = BoardFromText(
      "...k....."
      "........."
      "........."
      "........."
      "........."
      "........."
      "........."
      "........."
      "...P....."
      "..E..K...");
  // The stone on the eye (3, 1) is the elephant's own side's, and it blocks all the same. The
  // other eye, (1, 1), is free.
  EXPECT_FALSE(OwnStoneReaches(board, 2, 0, 4, 2));
  EXPECT_TRUE(OwnStoneReaches(board, 2, 0, 0, 2));
}

TEST(ChessMoveRules, BadInputReachesNothing) {
  const Board board = BoardFromText(kLines);
  EXPECT_FALSE(OwnStoneReaches(board, 1, 1, 1, 2)) << "empty start cell";
  EXPECT_FALSE(OwnStoneReaches(board, 0, 2, -1, 2));
  EXPECT_FALSE(OwnStoneReaches(board, 0, 2, 0, 10));
  Board garbage = board;
  // This replaces the chariot, which could have gone to (0, 3); the refusal below therefore comes
  // from the code alone.
  garbage[CellIndex(0, 2)] = 9;
  EXPECT_FALSE(OwnStoneReaches(garbage, 0, 2, 0, 3)) << "a code that is no piece";
}

TEST(ChessMoveRules, FacingGeneralsAreIllegalForEitherSide) {
  const Board open = BoardFromText(
      "....k...."
      "........."
      "........."
      "........."
      "........."
      "........."
      "........."
      "........."
      "........."
      "....K....");
  EXPECT_FALSE(IsBottomSideSafe(open, true));
  // The flag names the colour now at the bottom, so turning the board goes together with changing
  // it.
  EXPECT_FALSE(IsBottomSideSafe(TurnBoard(open), false));
  Board screened = open;
  // A horse on (4, 5) closes the column and does not itself attack (4, 0), so the position becomes
  // legal.
  screened[CellIndex(4, 5)] = CodeOf(kHorse, false);
  EXPECT_TRUE(IsBottomSideSafe(screened, true));
}

// A top soldier attacks downwards, and sideways once it stands on rows 0-4.
TEST(ChessMoveRules, EnemySoldierAttacksDownAndSidewaysAcrossTheRiver) {
  const Board board = BoardFromText(
      "...k....."
      "........."
      "........."
      "........."
      "......p.."
      "........."
      "........."
      "....p...."
      "........."
      ".........");
  // There is no bottom general on this board: the answer depends on the soldier's own movement,
  // not on what it threatens.
  EXPECT_TRUE(EnemyStoneReaches(board, 4, 2, 4, 1));
  EXPECT_TRUE(EnemyStoneReaches(board, 4, 2, 3, 2));
  EXPECT_FALSE(EnemyStoneReaches(board, 4, 2, 4, 3)) << "back up the board";
  // On row 5 this soldier has not crossed yet, so it may only go down to row 4.
  EXPECT_TRUE(EnemyStoneReaches(board, 6, 5, 6, 4));
  EXPECT_FALSE(EnemyStoneReaches(board, 6, 5, 7, 5)) << "sideways before the river";

  // The general may step just above a soldier, which cannot attack upwards, but not beside it.
  const Board general = BoardFromText(
      "...k....."
      "........."
      "........."
      "........."
      "........."
      "........."
      "........."
      "........."
      "....K...."
      "....p....");
  // From (4, 0) the soldier attacks only (3, 0) and (5, 0), and the general stands on (4, 1).
  EXPECT_TRUE(IsBottomSideSafe(general, true));
  const auto moves = LegalMoves(general, true);
  // Up, right, or taking the soldier; left would face the other general.
  EXPECT_EQ(moves.size(), 3u);
  // The count would also be 3 if a wrong move had taken the place of a right one, so the step up
  // is looked for by itself.
  EXPECT_NE(std::find(moves.begin(), moves.end(), Move{4, 1, 4, 2}), moves.end());
}

TEST(ChessMoveRules, FirstPuzzleLeavesTheRedGeneralNoMove) {
  const Board& board = XQCJ_MAPLIST[1];
  // Other red stones may still move; only a move starting from the general's cell fails, and the
  // message gives its target.
  for (const Move& move : LegalMoves(board, true)) {
    EXPECT_NE(At(board, move.x1, move.y1), CodeOf(kGeneral, true)) << move.x2 << "," << move.y2;
  }
}

}  // namespace
}  // namespace CCHESS
