// The move rules of one stone, always seen from the side at the bottom of the board, and the test that a side's
// general is not left attacked.
#pragma once

#include "games/xiangqi/rules/board.h"

namespace CCHESS {

// Live stones strictly between (sx, sy) and (tx, ty) when they share a column (tested first) or a row; -1 when
// they share neither.
int StonesBetween(const Board& board, int sx, int sy, int tx, int ty);

// Whether the stone on (sx, sy), a stone of the bottom side, may go to (tx, ty): the palace, the river and the
// soldier's direction are the bottom side's. False for an empty start cell or a target held by its own colour.
bool OwnStoneReaches(const Board& board, int sx, int sy, int tx, int ty);

// Whether the stone on (sx, sy), a stone of the top side, attacks (tx, ty). Only the soldier differs from the own
// rules: it goes down the board, and sideways once it stands on rows 0-4.
bool EnemyStoneReaches(const Board& board, int sx, int sy, int tx, int ty);

// Whether the position is legal for the bottom side of colour `bottomRed`: the generals do not face each other on
// an open column and no top stone attacks the bottom general. Without a bottom general nothing can attack it.
bool IsBottomSideSafe(const Board& board, bool bottomRed);

}  // namespace CCHESS
