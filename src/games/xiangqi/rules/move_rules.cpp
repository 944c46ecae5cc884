#include "games/xiangqi/rules/move_rules.h"

#include <cstdlib>

namespace CCHESS {
namespace {

bool IsEmpty(const Board& board, int x, int y) {
  return !IsPieceCode(At(board, x, y));
}

bool SameColour(int a, int b) {
  return (IsRedCode(a) && IsRedCode(b)) || (IsBlackCode(a) && IsBlackCode(b));
}

bool InBottomPalace(int x, int y) {
  return x >= 3 && x <= 5 && y >= 0 && y <= 2;
}

bool OneOrthogonalStep(int dx, int dy) {
  return std::abs(dy) + 10 * std::abs(dx) == 1 || std::abs(dy) + 10 * std::abs(dx) == 10;
}

bool HorseReaches(const Board& board, int sx, int sy, int tx, int ty) {
  const int dx = std::abs(tx - sx);
  const int dy = std::abs(ty - sy);
  const int shape = dy + 10 * dx;
  if (shape != 12 && shape != 21)
    return false;
  // The leg is the cell next to the horse along the long side of the move.
  if (dx == 2)
    return IsEmpty(board, (sx + tx) / 2, sy);
  return IsEmpty(board, sx, (sy + ty) / 2);
}

bool CannonReaches(const Board& board, int sx, int sy, int tx, int ty) {
  const int between = StonesBetween(board, sx, sy, tx, ty);
  if (between < 0)
    return false;
  return IsEmpty(board, tx, ty) ? between == 0 : between == 1;
}

// The rules every side shares; the soldier is left to the caller.
bool CommonReaches(const Board& board, int type, int sx, int sy, int tx, int ty) {
  const int dx = tx - sx;
  const int dy = ty - sy;
  switch (type) {
    case kGeneral:
      return OneOrthogonalStep(dx, dy) && InBottomPalace(tx, ty);
    case kAdvisor:
      return std::abs(dx) == 1 && std::abs(dy) == 1 && InBottomPalace(tx, ty);
    case kElephant:
      return std::abs(dx) == 2 && std::abs(dy) == 2 && IsEmpty(board, (sx + tx) / 2, (sy + ty) / 2) && ty <= 4;
    case kHorse:
      return HorseReaches(board, sx, sy, tx, ty);
    case kChariot:
      return StonesBetween(board, sx, sy, tx, ty) == 0;
    case kCannon:
      return CannonReaches(board, sx, sy, tx, ty);
    default:
      return false;
  }
}

// Checks shared by both reach tests: a real stone on the start cell, a target on the board not held by its own
// colour. Gives the stone's type, or -1.
int MovableType(const Board& board, int sx, int sy, int tx, int ty) {
  if (!OnBoard(sx, sy) || !OnBoard(tx, ty))
    return -1;
  const int code = At(board, sx, sy);
  const auto type = TypeOfCode(code);
  if (!type)
    return -1;
  if (SameColour(code, At(board, tx, ty)))
    return -1;
  return *type;
}

struct Cell {
  int x = -1;
  int y = -1;
};

Cell FindGeneral(const Board& board, bool red) {
  const int code = CodeOf(kGeneral, red);
  for (int i = 0; i < kCells; ++i) {
    if (board[i] == code)
      return {i % kColumns, kRows - 1 - i / kColumns};
  }
  return {};
}

}  // namespace

int StonesBetween(const Board& board, int sx, int sy, int tx, int ty) {
  if (sx == tx) {
    int count = 0;
    for (int y = std::min(sy, ty) + 1; y < std::max(sy, ty); ++y)
      count += IsEmpty(board, sx, y) ? 0 : 1;
    return count;
  }
  if (sy == ty) {
    int count = 0;
    for (int x = std::min(sx, tx) + 1; x < std::max(sx, tx); ++x)
      count += IsEmpty(board, x, sy) ? 0 : 1;
    return count;
  }
  return -1;
}

bool OwnStoneReaches(const Board& board, int sx, int sy, int tx, int ty) {
  const int type = MovableType(board, sx, sy, tx, ty);
  if (type < 0)
    return false;
  if (type != kSoldier)
    return CommonReaches(board, type, sx, sy, tx, ty);
  // Never back; straight up only until it has crossed the river.
  if (!OneOrthogonalStep(tx - sx, ty - sy) || ty < sy)
    return false;
  return sy > 4 || tx == sx;
}

bool EnemyStoneReaches(const Board& board, int sx, int sy, int tx, int ty) {
  const int type = MovableType(board, sx, sy, tx, ty);
  if (type < 0)
    return false;
  if (type != kSoldier)
    return CommonReaches(board, type, sx, sy, tx, ty);
  // A top soldier goes down; it has crossed the river once it stands on rows 0-4.
  if (!OneOrthogonalStep(tx - sx, ty - sy) || ty > sy)
    return false;
  return sy <= 4 || tx == sx;
}

bool IsBottomSideSafe(const Board& board, bool bottomRed) {
  const Cell own = FindGeneral(board, bottomRed);
  if (own.x < 0)
    return true;
  const Cell other = FindGeneral(board, !bottomRed);
  if (other.x == own.x && StonesBetween(board, own.x, own.y, other.x, other.y) == 0)
    return false;
  for (int i = 0; i < kCells; ++i) {
    const int code = board[i];
    if (!IsPieceCode(code) || IsRedCode(code) == bottomRed)
      continue;
    if (EnemyStoneReaches(board, i % kColumns, kRows - 1 - i / kColumns, own.x, own.y))
      return false;
  }
  return true;
}

}  // namespace CCHESS
