#include "util/string_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(StringFormat, FixedBufferIsCutAndAlwaysTerminated) {
  char buffer[5] = {'x', 'x', 'x', 'x', 'x'};
  EXPECT_EQ(Tavik::string_format_t(buffer, 5, "%d", 123456), 4);
  EXPECT_STREQ(buffer, "1234");

  EXPECT_EQ(Tavik::string_format_t(buffer, 5, "%s-%d", "a", 7), 3);
  EXPECT_STREQ(buffer, "a-7");

  char untouched[2] = {'x', 'x'};
  EXPECT_EQ(Tavik::string_format_t(untouched, 0, "%d", 1), 0);
  EXPECT_EQ(Tavik::string_format_t(untouched, -3, "%d", 1), 0);
  EXPECT_EQ(untouched[0], 'x');
  EXPECT_EQ(Tavik::string_format_t(untouched, 1, "%d", 1), 0);
  EXPECT_EQ(untouched[0], '\0');
}

TEST(StringFormat, StringOfAnyLength) {
  const std::string long_text(300, 'q');
  const std::string formatted = Tavik::string_format2_t("%s", long_text.c_str());
  EXPECT_EQ(formatted, long_text);

  // Exactly the first guess, and one past it.
  EXPECT_EQ(Tavik::string_format2_t("%256d", 1).size(), 256u);
  EXPECT_EQ(Tavik::string_format2_t("%257d", 1).size(), 257u);
  EXPECT_EQ(Tavik::string_format2_t("Game_%d", 5001), "Game_5001");
  EXPECT_EQ(Tavik::string_format2_t("%s", ""), "");
}

TEST(StringFormat, FailedFormatGivesNothing) {
  // In the C locale a wide character outside ASCII cannot be converted, so formatting fails.
  EXPECT_EQ(Tavik::string_format2_t("name %ls", L"\x4e2d"), "");

  char buffer[8] = "abcdefg";
  EXPECT_EQ(Tavik::string_format_t(buffer, 8, "name %ls", L"\x4e2d"), 0);
  EXPECT_STREQ(buffer, "");
}

}  // namespace
