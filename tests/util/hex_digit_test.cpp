#include "util/hex_digit.h"

#include <gtest/gtest.h>

namespace {

TEST(HexDigit, ValuesOfDigitsAndZeroForTheRest) {
  const struct {
    char c;
    int value;
  } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 10}, {'f', 15}, {'G', 0},
               {'g', 0}, {'/', 0}, {':', 0},  {'@', 0},  {'`', 0},  {'\0', 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(Tavik::hex2byte_t(c.c), c.value) << "digit " << int(c.c);
  }
  EXPECT_EQ(Tavik::hex2byte_t(L'e'), 14);
}

}  // namespace
