/*
 * Pins down the rules engine of army chess from its constant board tables up to the scoring of a
 * finished game. The first tests prove the tables consistent and symmetric under the half turn
 * that maps one side's view to the other's, because the layout, move and ending tests rely on
 * those cells. Later tests build small positions piece by piece with PutChess, call GameBegin
 * where moves are to be made, send paths through MoveChess and ask GameEndTest for the outcome.
 * Each test makes its own GameLogic, so no position carries over from one test to another.
 */
#include "games/army_chess/rules/game_logic.h"
#include "army_chess/seeded_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>

namespace Kardombel {
namespace {

using Kardombel::testing::SeededLayout;

// The casts are needed because braces refuse to narrow an int to a byte. They wrap instead of
// failing: -1 would become 255, so callers pass coordinates from 0 to 255.
SMALL_POINT P(int x, int y) {
  return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
}

// A set forgets the order of the cells, so two lines compare equal even when they run in opposite
// directions.
std::set<int> CellsOf(const RailwayLine& line) {
  std::set<int> cells;
  for (int i = 0; i < line.count; ++i) {
    cells.insert(CellIndex(line.cells[i]));
  }
  return cells;
}

TEST(ArmyChessBoard, TablesHaveTheirCounts) {
  int cells = 0;
  int land = 0;
  int sea = 0;
  int camps = 0;
  // A trait of 0 marks a grid square that is no board cell. The expected totals add up, 57 land +
  // 76 sea + 10 big camp = 143, as they must when a cell has exactly one of the three kinds.
  for (const std::uint8_t trait : CHESSBOARD_TRAITS) {
    cells += trait != 0;
    land += (trait & kLand) != 0;
    sea += (trait & kSea) != 0;
    camps += (trait & kBigCamp) != 0;
  }
  EXPECT_EQ(cells, 143);
  EXPECT_EQ(land, 57);
  EXPECT_EQ(sea, 76);
  EXPECT_EQ(camps, 10);

  int layoutLand = 0;
  std::set<int> layoutCells;
  for (const SMALL_POINT point : LAYOUT_POINTS) {
    EXPECT_TRUE(TraitOf(point) & kLayoutArea);
    layoutLand += (TraitOf(point) & kLand) != 0;
    layoutCells.insert(CellIndex(point));
  }
  // Counting distinct cells catches a point listed twice. As each point carries kLayoutArea and
  // exactly 33 traits on the board do, the list and the flag name the same cells.
  EXPECT_EQ(layoutCells.size(), 33u);
  EXPECT_EQ(layoutLand, 17);
  EXPECT_EQ(std::count_if(CHESSBOARD_TRAITS.begin(), CHESSBOARD_TRAITS.end(),
                          [](std::uint8_t trait) { return (trait & kLayoutArea) != 0; }),
            33);

  EXPECT_EQ(RAILWAY_LINES.size(), 24u);
  std::uint32_t bits = 0;
  for (const RailwayLine& line : RAILWAY_LINES) {
    // One bit for each line, shared with no other, is what lets RailwaysOf return all the lines
    // through a cell as a single mask.
    EXPECT_EQ(std::popcount(line.bit), 1);
    EXPECT_EQ(bits & line.bit, 0u) << line.bit;
    bits |= line.bit;
    // Each step along a line goes to a neighbouring board cell that is not a big camp.
    for (int i = 0; i < line.count; ++i) {
      EXPECT_NE(TraitOf(line.cells[i]), 0) << line.bit;
      EXPECT_FALSE(TraitOf(line.cells[i]) & kBigCamp) << line.bit;
      if (i > 0) {
        EXPECT_LE(std::abs(line.cells[i].x - line.cells[i - 1].x), 1) << line.bit;
        EXPECT_LE(std::abs(line.cells[i].y - line.cells[i - 1].y), 1) << line.bit;
      }
    }
  }
  // Three bits mean that three lines cross here, while the 0 expected for (4, 2) below is a board
  // cell without a railway. The path tests use that cell to leave the line.
  EXPECT_EQ(RailwaysOf(P(3, 5)), 0x8u | 0x1000u | 0x100000u);
  EXPECT_EQ(RailwaysOf(P(2, 6)), 0x10u | 0x800u | 0x100000u);
  EXPECT_EQ(RailwaysOf(P(3, 8)), 0x20u | 0x1000u);  // no railway from (2, 8) to (3, 8)
  EXPECT_EQ(RailwaysOf(P(4, 2)), 0u);
}

TEST(ArmyChessBoard, TerrainAndLinesAreUnchangedByTheHalfTurn) {
  for (int i = 0; i < kCells; ++i) {
    // Turns a cell index back into a point, row by row: with eleven columns, index 58 is (3, 5),
    // since 5 * 11 + 3 = 58.
    const SMALL_POINT point = P(i % kColumns, i / kColumns);
    const SMALL_POINT turned = GameLogic::ViewToLogic(1, point);
    // kLayoutArea is masked out because it marks one side's area alone; its cells turn into the
    // other side's area, which has no flag.
    EXPECT_EQ(TraitOf(point) & ~kLayoutArea, TraitOf(turned) & ~kLayoutArea) << i;
    // The masks themselves may differ, as a half turn can carry a line onto another line with
    // another bit. The number of lines through the cell has to stay.
    EXPECT_EQ(std::popcount(RailwaysOf(point)), std::popcount(RailwaysOf(turned))) << i;
  }
  for (const RailwayLine& line : RAILWAY_LINES) {
    std::set<int> turned;
    for (int i = 0; i < line.count; ++i) {
      turned.insert(CellIndex(GameLogic::ViewToLogic(1, line.cells[i])));
    }
    EXPECT_TRUE(std::any_of(RAILWAY_LINES.begin(), RAILWAY_LINES.end(), [&](const RailwayLine& other) {
      return CellsOf(other) == turned;
    })) << line.bit;
  }

  EXPECT_EQ(GameLogic::ViewToLogic(1, P(0, 0)), P(10, 16));
  // (3, 12) goes to (7, 4) and back again. For side 0, in the next check, the conversion changes
  // nothing.
  EXPECT_EQ(GameLogic::LogicToView(1, GameLogic::ViewToLogic(1, P(3, 12))), P(3, 12));
  EXPECT_EQ(GameLogic::ViewToLogic(0, P(3, 12)), P(3, 12));
}

TEST(ArmyChessLayout, RandomLayoutsAreValid) {
  for (unsigned seed = 0; seed < 500; ++seed) {
    const Layout layout = SeededLayout(seed);
    ASSERT_TRUE(GameLogic::IsValidLayout(layout)) << seed;
  }
  // Seeds the C library's process-wide generator, so that a layout drawn from it is the same on
  // each run.
  srand48(7);
  Layout fromLrand;
  GameLogic::RandomLayout(fromLrand);
  EXPECT_TRUE(GameLogic::IsValidLayout(fromLrand));
  EXPECT_NE(SeededLayout(1), SeededLayout(2));
}

TEST(ArmyChessLayout, BrokenLayoutsAreInvalid) {
  const Layout valid = SeededLayout(3);
  // The code must be in the layout: if it were missing, the result would be valid.size(), one past
  // the last index. Of several equal pieces the first is found.
  const auto indexOf = [&valid](CHESS code) {
    return static_cast<std::size_t>(std::find(valid.begin(), valid.end(), code) - valid.begin());
  };
  // The first layout point of a terrain that holds no piece of the given arm.
  const auto firstPointWithout = [&valid](std::uint8_t terrain, int arm) {
    for (std::size_t i = 0; i < valid.size(); ++i) {
      if ((TraitOf(LAYOUT_POINTS[i]) & terrain) != 0 && (valid[i] == 0 || ArmOf(valid[i]) != arm)) {
        return i;
      }
    }
    return valid.size();
  };

  // One piece is exchanged for another, so the number of pieces stays right and the layout can
  // fail only on which pieces it holds. The commander case below works the same way.
  Layout threeBombs = valid;
  threeBombs[indexOf(0x22)] = 0x21;
  Layout short24 = valid;
  short24[indexOf(0x29)] = 0;
  Layout twoCommanders = valid;
  twoCommanders[indexOf(0x28)] = 0x29;
  Layout unknownCode = valid;
  unknownCode[indexOf(0x22)] = 0x2f;  // a hidden piece is no layout piece
  Layout navyOnSea = valid;
  // Passing over air force pieces keeps the other half of the swap legal: what moves to land is an
  // army piece or an empty cell. The navy piece on sea is then the single fault. The next swap
  // mirrors this for the air force.
  std::swap(navyOnSea[indexOf(0x48)], navyOnSea[firstPointWithout(kSea, kAirForce)]);
  Layout airOnLand = valid;
  std::swap(airOnLand[indexOf(0x61)], airOnLand[firstPointWithout(kLand, kNavy)]);

  EXPECT_TRUE(GameLogic::IsValidLayout(valid));
  EXPECT_FALSE(GameLogic::IsValidLayout(threeBombs));
  EXPECT_FALSE(GameLogic::IsValidLayout(short24));
  EXPECT_FALSE(GameLogic::IsValidLayout(twoCommanders));
  EXPECT_FALSE(GameLogic::IsValidLayout(unknownCode));
  EXPECT_FALSE(GameLogic::IsValidLayout(navyOnSea));
  EXPECT_FALSE(GameLogic::IsValidLayout(airOnLand));
  // The 33 cells stay valid and an empty one is added, so the length alone can cause the refusal.
  std::vector<CHESS> longer(valid.begin(), valid.end());
  longer.push_back(0);
  EXPECT_FALSE(GameLogic::IsValidLayout(longer));
  EXPECT_FALSE(GameLogic::IsValidLayout(std::span<const CHESS>(valid.data(), 32)));

  // The layable test by arm: the navy stands on land, the air force on sea, the army anywhere in the area.
  EXPECT_TRUE(GameLogic::IsLayable(P(2, 1), 0x41));
  EXPECT_FALSE(GameLogic::IsLayable(P(3, 1), 0x41));
  EXPECT_TRUE(GameLogic::IsLayable(P(3, 1), 0x61));
  EXPECT_FALSE(GameLogic::IsLayable(P(2, 1), 0x61));
  EXPECT_TRUE(GameLogic::IsLayable(P(2, 1), 0x29));
  EXPECT_FALSE(GameLogic::IsLayable(P(3, 0), 0x29));  // the big camp
  EXPECT_FALSE(GameLogic::IsLayable(P(3, 6), 0x29));  // outside the area
  EXPECT_FALSE(GameLogic::IsLayable(P(2, 1), 0x89));  // no such arm
}

TEST(ArmyChessLayout, LayoutsGoToTheOwnersSideOfTheBoard) {
  GameLogic logic;
  const Layout layout = SeededLayout(5);
  ASSERT_TRUE(logic.PutLayout(1, layout));
  EXPECT_FALSE(logic.PutLayout(1, layout));  // the side has its pieces
  EXPECT_TRUE(logic.IsReady(1));
  EXPECT_FALSE(logic.IsAllReady());
  // Layout point i of side 1 is the point turned half round.
  for (std::size_t i = 0; i < layout.size(); ++i) {
    // Side 1's pieces are looked up in board coordinates: layout point (2, 1) is found at (8, 15).
    const auto* chess = logic.GetChess(P(10 - LAYOUT_POINTS[i].x, 16 - LAYOUT_POINTS[i].y));
    EXPECT_EQ(chess == nullptr ? 0 : chess->code, layout[i]) << i;
  }

  Layout back;
  logic.GetLayout(1, back, false);
  EXPECT_EQ(back, layout);
  // With true the reply keeps the arm and hides the rank, as an opponent may see it: 0x29 becomes
  // 0x2f. Empty points stay 0, so the positions of the pieces still show.
  logic.GetLayout(1, back, true);
  for (std::size_t i = 0; i < back.size(); ++i) {
    EXPECT_EQ(back[i], layout[i] == 0 ? 0 : MakeChess(ArmOf(layout[i]), kHidden));
  }

  ASSERT_TRUE(logic.PutLayout(0, SeededLayout(6)));
  EXPECT_TRUE(logic.IsAllReady());
  // A side that has pieces is refused a layout anyway. Clearing it first leaves the begun game as
  // the reason for the refusal below.
  logic.ClearChess(0);
  logic.GameBegin();
  EXPECT_FALSE(logic.PutLayout(0, SeededLayout(6)));  // too late

  // The pool holds two layouts; a fiftieth-plus piece or a second piece on a cell is refused.
  GameLogic full;
  // Adds up the accepted pieces. The grid has more cells than the pool has places, so it is the
  // pool that stops the count.
  int put = 0;
  for (int i = 0; i < kCells; ++i) {
    put += full.PutChess(i % 2, P(i % kColumns, i / kColumns), 0x22);
  }
  EXPECT_EQ(put, GameLogic::kPoolSize);
  GameLogic one;
  EXPECT_TRUE(one.PutChess(0, P(4, 4), 0x22));
  EXPECT_FALSE(one.PutChess(1, P(4, 4), 0x23));
  EXPECT_FALSE(one.PutChess(2, P(4, 5), 0x23));
  EXPECT_FALSE(one.PutChess(0, P(11, 5), 0x23));
  // The refused calls must leave nothing behind: side 0 keeps its one piece and side 1 has none.
  EXPECT_EQ(one.GetChessList(0).size(), 1u);
  EXPECT_TRUE(one.GetChessList(1).empty());
}

TEST(ArmyChessRules, MovableAndPlaceableCells) {
  GameLogic logic;
  logic.PutChess(0, P(4, 0), 0x22);   // in a big camp
  logic.PutChess(0, P(4, 15), 0x23);  // beside the opponent's big camp
  logic.PutChess(1, P(5, 15), 0x23);
  EXPECT_FALSE(logic.IsMovable(0, P(4, 0)));
  EXPECT_TRUE(logic.IsMovable(0, P(4, 15)));
  EXPECT_FALSE(logic.IsMovable(1, P(4, 15)));
  EXPECT_FALSE(logic.IsMovable(0, P(5, 5)));  // empty
  // A side may enter the opponent's big camp but not its own: side 0 may go to row 16 and not to
  // row 0, and side 1 the other way round.
  EXPECT_TRUE(logic.IsPlacable(0, P(4, 16)));
  EXPECT_FALSE(logic.IsPlacable(0, P(4, 0)));
  EXPECT_FALSE(logic.IsPlacable(1, P(4, 16)));
  EXPECT_TRUE(logic.IsPlacable(1, P(5, 0)));
  EXPECT_FALSE(logic.IsPlacable(0, P(4, 15)));  // own piece
  EXPECT_TRUE(logic.IsPlacable(0, P(5, 15)));   // enemy piece
  EXPECT_FALSE(logic.IsPlacable(0, P(0, 0)));   // no board cell
  EXPECT_FALSE(logic.IsPlacable(0, P(11, 3)));

  // The numbers do not run round the compass. 1 to 3 lead to the column with the smaller x, 4 to 6
  // to the larger and 7 and 8 stay in the column; 0 means the cells are not neighbours.
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(4, 4)), 2);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(5, 4)), 7);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(6, 4)), 5);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(4, 5)), 1);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(6, 5)), 4);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(4, 6)), 3);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(5, 6)), 8);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(6, 6)), 6);
  EXPECT_EQ(GameLogic::CalcDirection(P(5, 5), P(5, 7)), 0);
}

TEST(ArmyChessRules, FightsCompareRanksOnly) {
  struct Case {
    CHESS attacker;
    CHESS defender;
    int result;
    bool attackerStays;
    bool defenderStays;
  };
  // In a piece code the high hex digit is the arm and the low one the rank, so 0x45 beats 0x24
  // because 5 is above 4, whatever the arms. A rank of 1 is a bomb, which ends any comparison by
  // taking both pieces. A defender of 0 leaves the target cell empty.
  const Case cases[] = {
      {0x45, 0x24, kAttackerWon, true, false},    // a navy regiment beats an army battalion
      {0x24, 0x45, kAttackerLost, false, true},   //
      {0x21, 0x29, kBothFellBomb, false, false},  // a bomb takes the commander with it
      {0x29, 0x61, kBothFellBomb, false, false},  //
      {0x66, 0x26, kBothFellEven, false, false},  // equal ranks of different arms
      {0x22, 0, kMoveToEmpty, true, false},
  };
  for (const Case& c : cases) {
    GameLogic logic;
    logic.PutChess(0, P(5, 7), c.attacker);
    if (c.defender != 0) {
      logic.PutChess(1, P(5, 8), c.defender);
    }
    logic.GameBegin();
    GameLogic::MOVE_RESULT result;
    const std::vector<SMALL_POINT> path{P(5, 7), P(5, 8)};
    ASSERT_TRUE(logic.MoveChess(0, path, result)) << int(c.attacker);
    EXPECT_EQ(result.result, c.result) << int(c.attacker);
    EXPECT_EQ(result.target, P(5, 8));
    // When both pieces fall the cell is empty and the pointer null, so each check below tests the
    // pointer before the side.
    const auto* there = logic.GetChess(P(5, 8));
    EXPECT_EQ(there != nullptr && there->side == 0, c.attackerStays) << int(c.attacker);
    EXPECT_EQ(there != nullptr && there->side == 1, c.defenderStays) << int(c.attacker);
    EXPECT_EQ(logic.GetChess(P(5, 7)), nullptr);
    EXPECT_EQ(logic.GetMoveCount(), 1);
    EXPECT_EQ(logic.GetNoContactCount(0), c.defender == 0 ? 1 : 0);
    // Where both fall, one move adds to both counts of side 0: 0x66 against 0x26 gives one killed
    // and one lost.
    EXPECT_EQ(logic.GetKilledCount(0), c.defender != 0 && !c.defenderStays ? 1 : 0);
    EXPECT_EQ(logic.GetLostCount(0), c.attackerStays ? 0 : 1);
  }
}

TEST(ArmyChessRules, LeadersThatFallAreRecorded) {
  GameLogic logic;
  logic.PutChess(0, P(5, 7), 0x21);
  logic.PutChess(1, P(5, 8), 0x29);
  logic.GameBegin();
  GameLogic::MOVE_RESULT result;
  const std::vector<SMALL_POINT> path{P(5, 7), P(5, 8)};
  ASSERT_TRUE(logic.MoveChess(0, path, result));
  EXPECT_EQ(result.leaderDied, 1);
  // The slots go by side and are not filled from the front: with one leader of side 1 fallen, slot
  // 1 is used and slot 0 keeps the side -1 for none.
  EXPECT_EQ(result.leaders[1].side, 1);
  EXPECT_EQ(result.leaders[1].code, 0x29);
  EXPECT_EQ(result.leaders[0].side, -1);
  EXPECT_EQ(logic.GetDeadLeader(1, kArmy), 0x29);
  EXPECT_EQ(logic.GetDeadLeader(1, kNavy), 0);
  EXPECT_EQ(logic.GetDeadLeader(0, kArmy), 0);
}

TEST(ArmyChessRules, SentPathsAreChecked) {
  GameLogic logic;
  logic.PutChess(0, P(3, 1), 0x24);
  logic.PutChess(0, P(2, 7), 0x44);  // navy on sea
  logic.PutChess(0, P(4, 7), 0x64);  // air force on land
  logic.PutChess(1, P(3, 12), 0x2f);

  // This is the first step of the run accepted further down, so it is refused here solely because
  // GameBegin has not been called.
  const std::vector<SMALL_POINT> beforeBegin{P(3, 1), P(3, 2)};
  GameLogic::MOVE_RESULT result;
  EXPECT_FALSE(logic.MoveChess(0, beforeBegin, result));
  logic.GameBegin();

  const std::vector<SMALL_POINT> run{P(3, 1), P(3, 2), P(3, 3), P(3, 4), P(3, 5), P(3, 6)};
  // Each step goes to a neighbour, but (4, 2) lies on no railway, and an army piece may go further
  // than one step only along a line.
  const std::vector<SMALL_POINT> neighboursLong{P(3, 1), P(4, 1), P(4, 2), P(3, 2)};
  const std::vector<SMALL_POINT> offLine{P(3, 1), P(4, 1), P(4, 2)};
  const std::vector<SMALL_POINT> sail{P(2, 7), P(3, 7), P(3, 8), P(3, 9)};
  const std::vector<SMALL_POINT> sailOverLand{P(2, 7), P(2, 8), P(1, 8), P(0, 8)};
  // An air force path names just its start and its end. The same flight with a stop at (6, 9) is
  // refused.
  const std::vector<SMALL_POINT> flight{P(4, 7), P(8, 12)};
  const std::vector<SMALL_POINT> flightViaStop{P(4, 7), P(6, 9), P(8, 12)};
  // Big camp cells lie on no railway, so a path cannot run on through one; these are also side 0's
  // own camp, which it may not enter.
  const std::vector<SMALL_POINT> intoCamp{P(3, 1), P(3, 0), P(4, 0)};
  EXPECT_TRUE(logic.IsValidPath(0, run));
  EXPECT_FALSE(logic.IsValidPath(0, neighboursLong));
  EXPECT_FALSE(logic.IsValidPath(0, offLine));
  EXPECT_TRUE(logic.IsValidPath(0, sail));
  EXPECT_FALSE(logic.IsValidPath(0, sailOverLand));
  EXPECT_TRUE(logic.IsValidPath(0, flight));
  EXPECT_FALSE(logic.IsValidPath(0, flightViaStop));
  EXPECT_FALSE(logic.IsValidPath(0, intoCamp));
  EXPECT_FALSE(logic.IsValidPath(1, run));  // not the side's piece
  EXPECT_FALSE(logic.IsValidPath(0, std::vector<SMALL_POINT>(101, P(3, 1))));

  ASSERT_TRUE(logic.MoveChess(0, run, result));
  EXPECT_EQ(result.result, kMoveToEmpty);
  EXPECT_EQ(logic.GetChess(P(3, 6))->code, 0x24);
}

TEST(ArmyChessRules, GamesEndAsTheRulesSay) {
  // Shared by all the blocks, so its reasons are read only after a GameEndTest that returned true
  // in the same block.
  std::array<GameLogic::GAME_RESULT, 2> result;
  {
    // Three enemy pieces on side 0's big camp.
    GameLogic logic;
    logic.PutChess(0, P(5, 5), 0x22);
    for (int x = 3; x < 6; ++x) {
      logic.PutChess(1, P(x, 0), 0x23);
    }
    // Pieces in a big camp cannot move. This one, like side 0's at (5, 5), keeps its side movable,
    // so that the loss comes from the camp and not from a lack of moves.
    logic.PutChess(1, P(5, 10), 0x24);
    EXPECT_TRUE(logic.IsLoseBigCamp(0));
    ASSERT_TRUE(logic.GameEndTest(result, 0));
    EXPECT_EQ(result[0].result, kLoss);
    EXPECT_EQ(result[0].reason, kLossBigCamp);
    EXPECT_EQ(result[1].result, kWin);
    EXPECT_EQ(result[1].reason, kWinBigCamp);
  }
  {
    // Two pieces in the camp are not enough; a fifth time-out loses.
    GameLogic logic;
    logic.PutChess(0, P(5, 5), 0x22);
    logic.PutChess(1, P(3, 0), 0x23);
    logic.PutChess(1, P(4, 0), 0x23);
    logic.PutChess(1, P(5, 10), 0x24);
    EXPECT_FALSE(logic.GameEndTest(result, 0));
    for (int i = 0; i < 5; ++i) {
      // The time-outs belong to side 1 while the test below is asked for side 0, which shows that
      // both sides are examined whichever is passed.
      logic.AddupTimeout(1);
    }
    ASSERT_TRUE(logic.GameEndTest(result, 0));
    EXPECT_EQ(result[1].reason, kLossLimits);
    EXPECT_EQ(result[0].reason, kWinLimits);
  }
  {
    // Twenty-five moves in a row without contact lose.
    GameLogic logic;
    logic.PutChess(0, P(5, 7), 0x22);
    logic.PutChess(1, P(0, 12 - 1), 0x24);
    logic.GameBegin();
    GameLogic::MOVE_RESULT move;
    for (int i = 0; i < 25; ++i) {
      // Steps to and fro between two cells: even i goes from (5, 7) to (5, 8), odd i back. Side 0
      // moves each time, as MoveChess does not insist on alternating sides.
      const std::vector<SMALL_POINT> step{P(5, 7 + i % 2), P(5, 8 - i % 2)};
      ASSERT_TRUE(logic.MoveChess(0, step, move));
      // i counts from 0, so i == 24 is the twenty-fifth move; the 24 before it must not end the
      // game.
      EXPECT_EQ(logic.GameEndTest(result, 0), i == 24) << i;
    }
    EXPECT_EQ(result[0].reason, kLossLimits);
  }
  {
    // Only pieces in big camps: no movable piece.
    GameLogic logic;
    logic.PutChess(0, P(3, 16), 0x22);
    logic.PutChess(1, P(5, 10), 0x24);
    ASSERT_TRUE(logic.GameEndTest(result, 0));
    EXPECT_EQ(result[0].reason, kLossNoMovable);
    EXPECT_EQ(result[1].reason, kWinNoMovable);
    GameLogic empty;
    // Neither side can move on an empty board, so the side passed to the test decides: 1 is passed
    // and wins.
    ASSERT_TRUE(empty.GameEndTest(result, 1));
    EXPECT_EQ(result[1].result, kWin);
    EXPECT_EQ(result[0].result, kLoss);
  }
  {
    // The end fills the counts and the scores, then starts afresh.
    GameLogic logic;
    logic.PutChess(0, P(5, 7), 0x29);
    logic.PutChess(1, P(5, 8), 0x22);
    logic.GameBegin();
    GameLogic::MOVE_RESULT move;
    const std::vector<SMALL_POINT> attack{P(5, 7), P(5, 8)};
    ASSERT_TRUE(logic.MoveChess(0, attack, move));
    ASSERT_TRUE(logic.GameEndTest(result, 0));
    // Needs the result that GameEndTest has just filled in, as the scores follow from who won. The
    // counts must be read from the result afterwards, since the call also resets the game.
    logic.GameEnd(result);
    EXPECT_EQ(result[0].score, 1);
    EXPECT_EQ(result[1].score, -1);
    EXPECT_EQ(result[0].killed, 1);
    EXPECT_EQ(result[1].lost, 1);
    EXPECT_FALSE(logic.IsGameBegun());
    EXPECT_FALSE(logic.IsReady(0));

    // Zeroed by the braces, so it names neither a winner nor a loser, and the scores must stay 0.
    std::array<GameLogic::GAME_RESULT, 2> undecided{};
    logic.GameEnd(undecided);
    EXPECT_EQ(undecided[0].score, 0);
    EXPECT_EQ(undecided[1].score, 0);
  }
}

}  // namespace
}  // namespace Kardombel
