// What the end panel of a hand is told: each seat's gold change by view, and when to show it.
#pragma once

#include <array>
#include <string>

namespace shedding {

inline constexpr int kSeatCount = 3;

struct GameEndData {
  std::array<std::string, kSeatCount> names;  // the seats' nicknames; not shown
  std::array<int, kSeatCount> goldChange{};   // views 0, 1 and 2
  float delay = 0;                            // seconds before the panel shows; the table waits them
};

}  // namespace shedding
