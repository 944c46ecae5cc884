// The pictures of the fourteen stones, red types 0-6 then black types 0-6, for the board and the puzzle list.
#pragma once

#include <array>
#include <string_view>

#include "games/xiangqi/rules/board.h"

namespace CCHESS {

inline constexpr int kStonePictures = 2 * kStoneTypes;

extern const std::array<std::string_view, kStonePictures> stonePic;
// The puzzle list's miniatures use the same pictures, scaled down.
extern const std::array<std::string_view, kStonePictures> stoneLittle;

// The picture of a stone of that type and colour; empty for a type outside 0-6.
std::string_view StonePicture(int type, bool red);

}  // namespace CCHESS
