// Every legal move of the side at the bottom of the board, and counts and searches built on them.
#pragma once

#include <cstdint>
#include <vector>

#include "games/xiangqi/rules/board.h"

namespace CCHESS {

struct Move {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  bool operator==(const Move&) const = default;
};

// The board after the move, captured stone removed.
Board ApplyMove(const Board& board, const Move& move);

// The bottom side's moves that obey the stone rules and leave its own general safe, in cell order.
std::vector<Move> LegalMoves(const Board& board, bool bottomRed);

// The number of legal move sequences of the given length; the bottom side moves first and the sides alternate.
std::uint64_t CountMoveSequences(const Board& board, bool bottomRed, int depth);

// Whether the bottom side, to move, forces the top side to be left without a legal move (mate, or a blocked
// general, which also loses) within `moves` of its own moves, whatever the top side answers.
bool ForcesWinWithin(const Board& board, bool bottomRed, int moves);

}  // namespace CCHESS
