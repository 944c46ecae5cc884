/*
 * Finds legal moves by trying every target cell for each stone of the side to move:
 * OwnStoneReaches applies the stone rules, then IsBottomSideSafe judges the board after the move.
 * LegalMoves collects the results, and the counting and win searches recurse over them. Those
 * rules only know a side at the bottom, so both searches turn the board after each move and flip
 * the colour with it.
 */
#include "games/xiangqi/rules/move_generator.h"

#include "games/xiangqi/rules/move_rules.h"

namespace CCHESS {
namespace {

bool Owns(int code, bool red) {
  return IsPieceCode(code) && IsRedCode(code) == red;
}

// A move in the turned board's coordinates.
Board TurnedAfter(const Board& board, const Move& move) {
  // The move is applied before the turn, because its coordinates belong to the side that makes it.
  return TurnBoard(ApplyMove(board, move));
}

// Calls `found` with each legal move of the bottom side in cell order, until it returns false.
template <class Found>
void VisitLegalMoves(const Board& board, bool bottomRed, Found found) {
  for (int from = 0; from < kCells; ++from) {
    if (!Owns(board[from], bottomRed))
      continue;
    const int sx = from % kColumns;
    // Cell indexes run from the top row down while y counts from the bottom: with 9 columns and 10
    // rows, cell 85 is x 4, y 0.
    const int sy = kRows - 1 - from / kColumns;
    for (int to = 0; to < kCells; ++to) {
      const Move move{sx, sy, to % kColumns, kRows - 1 - to / kColumns};
      if (!OwnStoneReaches(board, move.x1, move.y1, move.x2, move.y2))
        continue;
      // The order matters: `found` sees a move only after the safety test has passed on a copy of
      // the board.
      if (IsBottomSideSafe(ApplyMove(board, move), bottomRed) && !found(move))
        return;
    }
  }
}

bool HasLegalMove(const Board& board, bool bottomRed) {
  bool any = false;
  VisitLegalMoves(board, bottomRed, [&](const Move&) {
    any = true;
    return false;
  });
  return any;
}

}  // namespace

Board ApplyMove(const Board& board, const Move& move) {
  Board after = board;
  after[CellIndex(move.x2, move.y2)] = after[CellIndex(move.x1, move.y1)];
  // A move with equal ends would erase the stone; generated moves have none, since a target of the
  // stone's own colour is refused.
  after[CellIndex(move.x1, move.y1)] = kEmptyCell;
  return after;
}

std::vector<Move> LegalMoves(const Board& board, bool bottomRed) {
  std::vector<Move> moves;
  VisitLegalMoves(board, bottomRed, [&](const Move& move) {
    moves.push_back(move);
    return true;
  });
  return moves;
}

std::uint64_t CountMoveSequences(const Board& board, bool bottomRed, int depth) {
  if (depth <= 0)
    return 1;
  const std::vector<Move> moves = LegalMoves(board, bottomRed);
  // The last level needs only the size of the list. At depth 2, two moves that leave 3 and 5
  // answers give 3 + 5 = 8.
  if (depth == 1)
    return moves.size();
  std::uint64_t count = 0;
  for (const Move& move : moves)
    count += CountMoveSequences(TurnedAfter(board, move), !bottomRed, depth - 1);
  return count;
}

bool ForcesWinWithin(const Board& board, bool bottomRed, int moves) {
  if (moves <= 0)
    return false;
  for (const Move& move : LegalMoves(board, bottomRed)) {
    const Board answerSide = TurnedAfter(board, move);
    // This test also guarantees at least one answer below, so everyAnswerLoses cannot stay true
    // merely because the loop was empty.
    if (!HasLegalMove(answerSide, !bottomRed))
      return true;
    if (moves == 1)
      continue;
    bool everyAnswerLoses = true;
    for (const Move& answer : LegalMoves(answerSide, !bottomRed)) {
      // Two turns bring the first side back to the bottom, hence the unflipped colour; one of its
      // moves is used up.
      if (!ForcesWinWithin(TurnedAfter(answerSide, answer), bottomRed, moves - 1)) {
        everyAnswerLoses = false;
        break;
      }
    }
    if (everyAnswerLoses)
      return true;
  }
  return false;
}

}  // namespace CCHESS
