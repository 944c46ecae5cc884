// The Chinese chess board as 90 cell codes, with the coordinates and piece codes the records and puzzles share.
#pragma once

#include <array>
#include <optional>

namespace CCHESS {

// x is the column 0-8 from the left, y the row 0-9 from the bottom (the bottom side's back rank).
inline constexpr int kColumns = 9;
inline constexpr int kRows = 10;
inline constexpr int kCells = kColumns * kRows;

// A cell holds this when empty; red pieces are 1-7 and black ones 11-17 (type + 1 and type + 11).
inline constexpr int kEmptyCell = 100;
inline constexpr int kBlackCodeBase = 11;

enum STONE_TYPE : int {
  kGeneral = 0,
  kAdvisor = 1,
  kElephant = 2,
  kHorse = 3,
  kChariot = 4,
  kCannon = 5,
  kSoldier = 6,
};
inline constexpr int kStoneTypes = 7;

// Entry i is the cell (i mod 9, 9 - i / 9): the first nine entries are the top row.
using Board = std::array<int, kCells>;

constexpr bool OnBoard(int x, int y) {
  return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}
constexpr int CellIndex(int x, int y) {
  return (kRows - 1 - y) * kColumns + x;
}

constexpr bool IsRedCode(int code) {
  return code >= 1 && code <= kStoneTypes;
}
constexpr bool IsBlackCode(int code) {
  return code >= kBlackCodeBase && code < kBlackCodeBase + kStoneTypes;
}
constexpr bool IsPieceCode(int code) {
  return IsRedCode(code) || IsBlackCode(code);
}

// The piece type of a code; none for an empty cell or a value that is no piece.
constexpr std::optional<int> TypeOfCode(int code) {
  if (IsRedCode(code))
    return code - 1;
  if (IsBlackCode(code))
    return code - kBlackCodeBase;
  return std::nullopt;
}
constexpr int CodeOf(int type, bool red) {
  return red ? type + 1 : type + kBlackCodeBase;
}

// The code at (x, y), or an empty cell off the board.
constexpr int At(const Board& board, int x, int y) {
  return OnBoard(x, y) ? board[CellIndex(x, y)] : kEmptyCell;
}

// The board seen from the other side: turned by 180 degrees, so the other colour comes to the bottom.
constexpr Board TurnBoard(const Board& board) {
  Board turned{};
  for (int i = 0; i < kCells; ++i)
    turned[i] = board[kCells - 1 - i];
  return turned;
}

}  // namespace CCHESS
