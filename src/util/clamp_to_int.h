// Sums of numbers a server sent, worked out wide and brought back into an int: they may be anything.
#pragma once

#include <algorithm>
#include <climits>

namespace Tavik {

// The value, or the nearest end of int's range when it lies outside.
constexpr int ClampToInt(long long value) {
  return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

}  // namespace Tavik
