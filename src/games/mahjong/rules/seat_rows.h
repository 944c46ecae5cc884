// How every mahjong seat orders its tiles: discard rows of 10, 8 and 6, the deal's chunks, and the drawn tile that a
// hand of 3k + 2 keeps apart at its end.
#pragma once

#include <algorithm>

namespace MJ {

inline constexpr int kDealChunk = 4;

// The row of discard i, and its column through `col`: rows of 10, 8 and 6; from the 25th discard on the row is 3
// and `col` is left as the caller set it, so later discards share one place.
inline int DiscardRow(int i, int& col) {
  if (i < 10) {
    col = i;
    return 0;
  }
  if (i < 18) {
    col = i - 10;
    return 1;
  }
  if (i < 24) {
    col = i - 18;
    return 2;
  }
  return 3;
}

// How many tiles one deal step gives a seat that still has `left` to receive.
inline int DealStep(int left) {
  return std::clamp(left, 0, kDealChunk);
}

// A hand of 3k + 2 tiles holds a drawn tile at its end, which stays out of the sort and apart from the rest.
inline bool HoldsDrawnTile(int count) {
  return count % 3 == 2;
}

}  // namespace MJ
