// The short text every table shows for an amount of gold or chips: 1.5千, 1.23万.
#pragma once

#include <string>

namespace games {

// s without its trailing zeros and then one trailing point: 1.50 -> 1.5, 2.00 -> 2, 120 -> 12.
std::string easerLast0(std::string s);

// Below 1000 the plain integer; up to 9999 thousands with at most two decimals and 千; from 10000 on ten-thousands
// and 万. The unit is chosen before rounding, so 9999 reads 10千.
std::string GetGoldText(int amount);

}  // namespace games
