/*
 * Checks the move generator by counting: CountMoveSequences must give the same totals as a table
 * of fixed numbers and as a separately written recursion. In that recursion Pseudo lists moves by
 * pattern alone, Add filters their targets, and Count plays each one and drops those after which
 * GeneralTakeable finds the mover's general exposed. Only totals are compared, so a mismatch names
 * the depth or the board but not the move.
 */
#include "games/xiangqi/rules/move_generator.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "games/xiangqi/rules/puzzles.h"

namespace CCHESS {
namespace {

// A second generator written another way, to cross-check the counts: it works on the unturned board with each
// colour's own direction, makes every move, and rejects it when the other side could then take the general.
struct Reference {
  static bool Red(int code) { return IsRedCode(code); }
  static bool Mine(int code, bool red) { return IsPieceCode(code) && Red(code) == red; }
  static bool Empty(const Board& b, int x, int y) { return !IsPieceCode(At(b, x, y)); }
  // Whether (x, y) lies on the own half of the board of side `red`.
  static bool OwnHalf(bool red, int y) { return red ? y <= 4 : y >= 5; }
  static bool InPalace(bool red, int x, int y) { return x >= 3 && x <= 5 && (red ? y <= 2 : y >= 7); }

  static void Add(const Board& b, bool red, int sx, int sy, int tx, int ty, std::vector<Move>& out) {
    // The bounds test comes first, so At is asked only about cells of the board. An enemy stone on
    // the target is kept: that is a capture.
    if (!OnBoard(tx, ty) || Mine(At(b, tx, ty), red))
      return;
    out.push_back({sx, sy, tx, ty});
  }

  static std::vector<Move> Pseudo(const Board& b, bool red) {
    std::vector<Move> out;
    static constexpr int kOrth[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        const int code = At(b, x, y);
        if (!Mine(code, red))
          continue;
        const int type = *TypeOfCode(code);
        if (type == kGeneral) {
          for (auto [dx, dy] : kOrth) {
            if (InPalace(red, x + dx, y + dy))
              Add(b, red, x, y, x + dx, y + dy, out);
          }
        } else if (type == kAdvisor) {
          for (int dx : {-1, 1}) {
            for (int dy : {-1, 1}) {
              if (InPalace(red, x + dx, y + dy))
                Add(b, red, x, y, x + dx, y + dy, out);
            }
          }
        } else if (type == kElephant) {
          for (int dx : {-2, 2}) {
            for (int dy : {-2, 2}) {
              // The eye is the midpoint: from (2, 0) to (4, 2) it is (3, 1). Once the target is
              // known to be on the board the eye is too, hence OnBoard before Empty.
              if (OwnHalf(red, y + dy) && OnBoard(x + dx, y + dy) && Empty(b, x + dx / 2, y + dy / 2)) {
                Add(b, red, x, y, x + dx, y + dy, out);
              }
            }
          }
        } else if (type == kHorse) {
          for (auto [lx, ly] : kOrth) {
            // A stone of either colour on the leg cell blocks both targets behind it.
            if (!OnBoard(x + lx, y + ly) || !Empty(b, x + lx, y + ly))
              continue;
            for (int side : {-1, 1}) {
              // Two cells along the leg and one aside: leg (0, 1) gives (x - 1, y + 2) and (x + 1,
              // y + 2). Targets past the edge are left for Add to drop.
              Add(b, red, x, y, x + 2 * lx + side * ly, y + 2 * ly + side * lx, out);
            }
          }
        } else if (type == kChariot || type == kCannon) {
          for (auto [dx, dy] : kOrth) {
            bool screened = false;
            for (int tx = x + dx, ty = y + dy; OnBoard(tx, ty); tx += dx, ty += dy) {
              const bool empty = Empty(b, tx, ty);
              if (type == kChariot) {
                // The first stone met is offered too, and Add keeps it only if it is an enemy;
                // then the ray ends.
                Add(b, red, x, y, tx, ty, out);
                if (!empty)
                  break;
              } else if (!screened) {
                if (empty) {
                  Add(b, red, x, y, tx, ty, out);
                } else {
                  // The screen may be of either colour and is not itself a target. Beyond it empty
                  // cells are passed over, and the next stone ends the ray.
                  screened = true;
                }
              } else if (!empty) {
                Add(b, red, x, y, tx, ty, out);
                break;
              }
            }
          }
        } else {
          const int forward = red ? 1 : -1;
          Add(b, red, x, y, x, y + forward, out);
          // A red soldier on row 4 can only step forward; from row 5 on it may also go sideways.
          // For the other colour the change comes at row 4.
          if (!OwnHalf(red, y)) {
            Add(b, red, x, y, x - 1, y, out);
            Add(b, red, x, y, x + 1, y, out);
          }
        }
      }
    }
    return out;
  }

  static bool GeneralTakeable(const Board& b, bool red) {
    int gx = -1;
    int gy = -1;
    int ox = -1;
    int oy = -1;
    for (int y = 0; y < kRows; ++y) {
      for (int x = 0; x < kColumns; ++x) {
        if (At(b, x, y) == CodeOf(kGeneral, red))
          gx = x, gy = y;
        if (At(b, x, y) == CodeOf(kGeneral, !red))
          ox = x, oy = y;
      }
    }
    // Pseudo has no move by which one general takes the other along an open column, so that is
    // tested here. With the generals on rows 0 and 9, rows 1 to 8 must all be empty for it.
    if (gx == ox) {
      bool open = true;
      for (int y = std::min(gy, oy) + 1; y < std::max(gy, oy); ++y)
        open = open && Empty(b, gx, y);
      if (open)
        return true;
    }
    for (const Move& m : Pseudo(b, !red)) {
      if (m.x2 == gx && m.y2 == gy)
        return true;
    }
    return false;
  }

  static std::uint64_t Count(const Board& b, bool red, int depth) {
    if (depth == 0)
      return 1;
    std::uint64_t n = 0;
    for (const Move& m : Pseudo(b, red)) {
      const Board after = ApplyMove(b, m);
      // The position is judged for the side that has just moved. A line that runs out of legal
      // moves before the depth is reached adds nothing.
      if (!GeneralTakeable(after, red))
        n += Count(after, !red, depth - 1);
    }
    return n;
  }
};

TEST(ChessMoveGenerator, OpeningSequenceCounts) {
  const Board& opening = XQCJ_MAPLIST[0];
  // The 44 first moves are 24 by the cannons, 5 by the soldiers, 4 each by the chariots, horses
  // and elephants, 2 by the advisors and 1 by the general.
  const std::uint64_t expected[] = {44, 1920, 79666, 3290240};
  for (int depth = 1; depth <= 4; ++depth) {
    EXPECT_EQ(CountMoveSequences(opening, true, depth), expected[depth - 1]) << "depth " << depth;
  }
  for (int depth = 1; depth <= 3; ++depth) {
    EXPECT_EQ(Reference::Count(opening, true, depth), expected[depth - 1]) << "reference, depth " << depth;
  }
}

// The puzzles are full of crossed soldiers, blocked horses and screens: both generators must agree on them too.
TEST(ChessMoveGenerator, AgreesWithTheReferenceOnEveryPuzzle) {
  for (int index = 1; index < kBoardCount; ++index) {
    const Board& board = XQCJ_MAPLIST[index];
    // Depth 2 includes the reply, so moves of both colours are counted.
    EXPECT_EQ(CountMoveSequences(board, true, 2), Reference::Count(board, true, 2)) << "board " << index;
  }
}

}  // namespace
}  // namespace CCHESS
