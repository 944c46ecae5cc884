// Checked reads of the per-chair lists and strings that the game records carry: a missing entry is 0 or false.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "wire/string_field.h"

namespace games {

// Entry `chair` of a packed list, the element's default when the chair is out of range.
template <class List>
auto AtChair(const List& list, int chair) -> decltype(list[0].value()) {
  if (chair < 0 || chair >= static_cast<int>(list.size())) {
    return {};
  }
  return list[chair].value();
}

// Byte `chair` of a per-chair string, 0 when the string is too short.
inline std::uint8_t ByteAtChair(std::string_view bytes, int chair) {
  if (chair < 0 || chair >= static_cast<int>(bytes.size())) {
    return 0;
  }
  return static_cast<std::uint8_t>(bytes[chair]);
}

// The same byte read as a signed number.
inline int SignedByteAtChair(std::string_view bytes, int chair) {
  return static_cast<std::int8_t>(ByteAtChair(bytes, chair));
}

// The card bytes of a record's card string.
inline std::vector<std::uint8_t> CardsOf(const trivem::StringField& field) {
  const std::string_view bytes = field.bytes();
  return {bytes.begin(), bytes.end()};
}

// A chair's cards in a record's map from chair to card string; empty when the chair is not there.
template <class Map>
std::vector<std::uint8_t> CardsAtChair(const Map& map, int chair) {
  for (const auto& [key, cards] : map) {
    if (key == chair) {
      return CardsOf(cards);
    }
  }
  return {};
}

}  // namespace games
