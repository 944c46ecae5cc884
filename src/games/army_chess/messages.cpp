/*
 * Converts points and layouts to and from the bytes that messages carry, refusing bad input as a
 * whole instead of returning the part that could be read.
 */
#include "games/army_chess/messages.h"

#include <algorithm>

namespace Kardombel {

std::optional<std::vector<SMALL_POINT>> ReadPath(std::string_view bytes) {
  if (bytes.size() % 2 != 0 || bytes.size() < 4) {
    return std::nullopt;
  }
  std::vector<SMALL_POINT> path;
  path.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    // Where char is signed, a byte such as 0xff would be negative; as 255 it simply fails the grid
    // test.
    const SMALL_POINT point{static_cast<std::uint8_t>(bytes[i]), static_cast<std::uint8_t>(bytes[i + 1])};
    if (!IsOnGrid(point)) {
      return std::nullopt;
    }
    path.push_back(point);
  }
  return path;
}

std::string WritePath(std::span<const SMALL_POINT> path) {
  std::string bytes;
  bytes.reserve(path.size() * 2);
  for (const SMALL_POINT point : path) {
    bytes.push_back(static_cast<char>(point.x));
    bytes.push_back(static_cast<char>(point.y));
  }
  return bytes;
}

std::optional<Layout> ReadLayout(std::string_view bytes) {
  // The transform below writes one element per input byte, so the size must match before it runs.
  if (bytes.size() != kLayoutSize) {
    return std::nullopt;
  }
  Layout layout{};
  std::transform(bytes.begin(), bytes.end(), layout.begin(), [](char c) { return static_cast<CHESS>(c); });
  return layout;
}

std::string WriteLayout(const Layout& layout) {
  return {layout.begin(), layout.end()};
}

std::optional<SMALL_POINT> ReadPoint(int column, int row) {
  // Tested as int before narrowing: column 256 would become 0 and pass as a real cell.
  if (!IsOnGrid(column, row)) {
    return std::nullopt;
  }
  return SMALL_POINT{static_cast<std::uint8_t>(column), static_cast<std::uint8_t>(row)};
}

}  // namespace Kardombel
