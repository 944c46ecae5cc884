// The army chess board as data: the terrain of every cell, the railway lines, the big camps and the layout points,
// in server coordinates (chair 0's home in rows 0-5). The rules and the painter of the board picture read the same
// tables.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "games/army_chess/rules/chess.h"

namespace Kardombel {

// Terrain bits of a cell; a cell without any is not part of the board.
enum CellTrait : std::uint8_t {
  kLand = 1,
  kSea = 2,
  kLayoutArea = 4,  // chair 0's layout area; chair 1's is the same turned half round
  kBigCamp = 8,
};

// The terrain, row by row from y = 0.
inline constexpr std::array<std::uint8_t, kCells> CHESSBOARD_TRAITS{
    0, 0, 0, 8, 8, 8, 8, 8, 0, 0, 0,  // 0
    0, 0, 5, 6, 6, 6, 6, 6, 5, 0, 0,  // 1
    0, 0, 5, 6, 5, 5, 5, 6, 5, 0, 0,  // 2
    0, 0, 5, 6, 5, 5, 5, 6, 5, 0, 0,  // 3
    0, 0, 5, 6, 5, 5, 5, 6, 5, 0, 0,  // 4
    1, 1, 2, 6, 6, 6, 6, 6, 2, 1, 1,  // 5
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 6
    2, 1, 2, 2, 1, 1, 1, 2, 2, 1, 2,  // 7
    2, 1, 2, 2, 1, 1, 1, 2, 2, 1, 2,  // 8
    2, 1, 2, 2, 1, 1, 1, 2, 2, 1, 2,  // 9
    2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2,  // 10
    1, 1, 2, 2, 2, 2, 2, 2, 2, 1, 1,  // 11
    0, 0, 1, 2, 1, 1, 1, 2, 1, 0, 0,  // 12
    0, 0, 1, 2, 1, 1, 1, 2, 1, 0, 0,  // 13
    0, 0, 1, 2, 1, 1, 1, 2, 1, 0, 0,  // 14
    0, 0, 1, 2, 2, 2, 2, 2, 1, 0, 0,  // 15
    0, 0, 0, 8, 8, 8, 8, 8, 0, 0, 0,  // 16
};

inline constexpr std::uint8_t TraitOf(SMALL_POINT point) {
  return IsOnGrid(point) ? CHESSBOARD_TRAITS[CellIndex(point)] : 0;
}

// A headquarters cell: a piece standing there moves no more.
inline constexpr bool IsBigCamp(SMALL_POINT point) {
  return (TraitOf(point) & kBigCamp) != 0;
}

// One railway line: its bit and its cells in order along the line. The four bent lines turn a corner with one
// diagonal step.
struct RailwayLine {
  std::uint32_t bit = 0;
  int count = 0;
  std::array<SMALL_POINT, kColumns + 4> cells{};
};

namespace detail {

// A straight run of cells from (x0, y0) to (x1, y1), then the cells of a bend, if any.
constexpr RailwayLine Line(std::uint32_t bit, int x0, int y0, int x1, int y1,
                           std::initializer_list<SMALL_POINT> bend = {}) {
  RailwayLine line;
  line.bit = bit;
  const int dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
  const int dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
  for (int x = x0, y = y0;; x += dx, y += dy) {
    line.cells[line.count++] = SMALL_POINT{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
    if (x == x1 && y == y1) {
      break;
    }
  }
  for (const SMALL_POINT cell : bend) {
    line.cells[line.count++] = cell;
  }
  return line;
}

}  // namespace detail

inline constexpr std::array<RailwayLine, 24> RAILWAY_LINES{
    detail::Line(0x2, 3, 1, 7, 1),
    detail::Line(0x4, 3, 3, 7, 3),
    detail::Line(0x8, 3, 5, 7, 5),
    detail::Line(0x10, 0, 6, 10, 6),
    detail::Line(0x20, 3, 8, 7, 8),
    detail::Line(0x40, 0, 10, 10, 10),
    detail::Line(0x80, 3, 11, 7, 11),
    detail::Line(0x100, 3, 13, 7, 13),
    detail::Line(0x200, 3, 15, 7, 15),
    detail::Line(0x400, 0, 6, 0, 10),
    detail::Line(0x800, 2, 6, 2, 10),
    detail::Line(0x1000, 3, 1, 3, 15),
    detail::Line(0x2000, 5, 6, 5, 10),
    detail::Line(0x4000, 7, 1, 7, 15),
    detail::Line(0x8000, 8, 6, 8, 10),
    detail::Line(0x10000, 10, 6, 10, 10),
    detail::Line(0x20000, 5, 1, 5, 5),
    detail::Line(0x40000, 5, 11, 5, 15),
    detail::Line(0x100000, 3, 1, 3, 5, {{2, 6}, {1, 6}, {0, 6}}),
    detail::Line(0x200000, 7, 1, 7, 5, {{8, 6}, {9, 6}, {10, 6}}),
    detail::Line(0x400000, 10, 10, 8, 10, {{7, 11}, {7, 12}, {7, 13}, {7, 14}, {7, 15}}),
    detail::Line(0x800000, 0, 10, 2, 10, {{3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15}}),
    detail::Line(0x2000000, 0, 8, 2, 8),
    detail::Line(0x4000000, 8, 8, 10, 8),
};

namespace detail {

constexpr std::array<std::uint32_t, kCells> RailwayMasks() {
  std::array<std::uint32_t, kCells> masks{};
  for (const RailwayLine& line : RAILWAY_LINES) {
    for (int i = 0; i < line.count; ++i) {
      masks[CellIndex(line.cells[i])] |= line.bit;
    }
  }
  return masks;
}

}  // namespace detail

// Per cell, the bits of every railway line through it.
inline constexpr std::array<std::uint32_t, kCells> CHESSBOARD_RAILWAYS = detail::RailwayMasks();

inline constexpr std::uint32_t RailwaysOf(SMALL_POINT point) {
  return IsOnGrid(point) ? CHESSBOARD_RAILWAYS[CellIndex(point)] : 0;
}

// Chair 0's five big-camp points, then chair 1's.
inline constexpr int kBigCampsPerSide = 5;
inline constexpr std::array<SMALL_POINT, 2 * kBigCampsPerSide> BIGCAMP_POINTS{{
    {3, 0},
    {4, 0},
    {5, 0},
    {6, 0},
    {7, 0},
    {3, 16},
    {4, 16},
    {5, 16},
    {6, 16},
    {7, 16},
}};

// A side's layout points in its own coordinates, in the order of a layout's bytes.
inline constexpr std::array<SMALL_POINT, kLayoutSize> LAYOUT_POINTS{{
    {3, 5}, {4, 5}, {5, 5}, {6, 5}, {7, 5},                  //
    {2, 4}, {3, 4}, {4, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4},  //
    {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3},  //
    {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}, {7, 2}, {8, 2},  //
    {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1},  //
}};

}  // namespace Kardombel
