// What the stand-in's shedding games do with sets of card bytes (the rank in the high four bits): count, take and
// remove cards by rank, and search a hand for the first set of a size that a rule accepts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace standin {

using CardBytes = std::vector<std::uint8_t>;

inline std::string Bytes(const CardBytes& cards) {
  return std::string(cards.begin(), cards.end());
}

inline CardBytes FromBytes(std::string_view bytes) {
  return CardBytes(bytes.begin(), bytes.end());
}

// How many cards of each rank a set holds, by rank 0-14.
std::array<int, 15> CountByValue(const CardBytes& cards);
// Appends the first `n` cards of the rank in the hand.
void TakeValue(const CardBytes& hand, int value, int n, CardBytes& out);
// Removes `cards` from `hand` when every one of them is there, once each.
bool RemoveAll(CardBytes& hand, const CardBytes& cards);
// The first set of `size` cards of the hand, by rank from the lowest, that `accept` takes.
bool FindSet(const CardBytes& hand, int size, const std::function<bool(const CardBytes&)>& accept, CardBytes* found);

}  // namespace standin
