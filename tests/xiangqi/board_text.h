// Boards for the tests written as ten rows of nine letters, top row first: upper case red, lower case black,
// '.' empty (k general, a advisor, e elephant, h horse, r chariot, c cannon, p soldier).
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "games/xiangqi/rules/board.h"

namespace CCHESS::test {

inline Board BoardFromText(std::string_view text) {
  static constexpr std::string_view kLetters = "kaehrcp";
  Board board{};
  int cell = 0;
  for (char c : text) {
    if (c == ' ' || c == '\n')
      continue;
    if (cell >= kCells)
      throw std::invalid_argument("too many cells");
    if (c == '.') {
      board[cell++] = kEmptyCell;
      continue;
    }
    const bool red = c >= 'A' && c <= 'Z';
    const auto type = kLetters.find(red ? char(c - 'A' + 'a') : c);
    if (type == std::string_view::npos)
      throw std::invalid_argument(std::string("unknown letter ") + c);
    board[cell++] = CodeOf(int(type), red);
  }
  if (cell != kCells)
    throw std::invalid_argument("too few cells");
  return board;
}

}  // namespace CCHESS::test
