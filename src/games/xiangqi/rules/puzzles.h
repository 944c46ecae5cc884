// The boards of the normal game and of the endgame puzzles, and their names, looked up by the board index that the
// server passes between the players.
#pragma once

#include <array>
#include <string_view>

#include "games/xiangqi/rules/board.h"

namespace CCHESS {

// Index 0 is the opening position; 1 to 151 are the puzzles.
inline constexpr int kPuzzleCount = 151;
inline constexpr int kBoardCount = kPuzzleCount + 1;
// The names run on past the boards; the last eight are shown nowhere.
inline constexpr int kNameCount = 160;

extern const std::array<Board, kBoardCount> XQCJ_MAPLIST;
extern const std::array<std::string_view, kNameCount> Table_XQCJ_Name;

// Checked lookups: null or an empty name for an index outside the tables.
const Board* BoardOfIndex(int index);
std::string_view NameOfIndex(int index);

}  // namespace CCHESS
