#include "games/shedding/rules/card_byte.h"

#include <array>
#include <cstddef>

namespace shedding {

void AppendCardStruct(const Cards& cards, CardStruct& out) {
  // A byte's high four bits give at most sixteen ranks.
  std::array<int, 16> counts{};
  for (const std::uint8_t card : cards) {
    ++counts[static_cast<std::size_t>(CardRank(card))];
  }
  for (int rank = 15; rank >= 0; --rank) {
    if (counts[static_cast<std::size_t>(rank)] > 0) {
      out.push_back(
          CardDef{static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(counts[static_cast<std::size_t>(rank)])});
    }
  }
}

}  // namespace shedding
