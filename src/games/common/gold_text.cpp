/*
 * Picks a unit by size, formats with two decimals and trims the zeros; negative amounts take the
 * plain branch whatever their size.
 */
#include "games/common/gold_text.h"

#include <cstdio>

namespace games {

namespace {

std::string Scaled(int amount, float unit, const char* suffix) {
  char text[32];
  // The two decimals guarantee a point, which stops the trimming before whole digits: 100000 gives
  // 10.00, then 10万.
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(static_cast<float>(amount) / unit));
  return easerLast0(text) + suffix;
}

}  // namespace

std::string easerLast0(std::string s) {
  while (!s.empty() && s.back() == '0') {
    s.pop_back();
  }
  if (!s.empty() && s.back() == '.') {
    s.pop_back();
  }
  return s;
}

std::string GetGoldText(int amount) {
  if (amount < 1000) {
    return std::to_string(amount);
  }
  if (amount < 10000) {
    return Scaled(amount, 1000.0f, "千");
  }
  return Scaled(amount, 10000.0f, "万");
}

}  // namespace games
