// The short gold text and the chip stack that every amount on the table is shown as.
#include <gtest/gtest.h>

#include "games/common/gold_text.h"
#include "games/holdem/rules/chip_stack.h"

namespace Holdem {
namespace {

// The text is rounded to two decimals before its trailing zeros go: 9999 is 9.999 thousands,
// becomes 10.00 and shows as 10千. -5000 is below a thousand, so it stays plain.
TEST(GoldText, PlainBelowAThousandThenThousandsThenTenThousands) {
  struct Case {
    int amount;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},       {999, "999"},   {-5000, "-5000"},  {1000, "1千"},    {1500, "1.5千"},       {2000, "2千"},
      {9999, "10千"}, {10000, "1万"}, {12345, "1.23万"}, {100000, "10万"}, {1234567, "123.46万"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(games::GetGoldText(c.amount), c.text) << c.amount;
  }
  EXPECT_EQ(games::easerLast0("1.50"), "1.5");
  EXPECT_EQ(games::easerLast0("2.00"), "2");
  // Zeros are stripped without looking for a decimal point, so only text that has decimals may be
  // passed in.
  EXPECT_EQ(games::easerLast0("120"), "12");
}

// Keeps only the picture numbers. They repeat between values: picture 2 stands for both 1000 and
// 10 in the stack of 1234.
std::vector<int> Pictures(int amount) {
  std::vector<int> pictures;
  for (const Chip& chip : ChipStack(amount)) {
    pictures.push_back(chip.picture);
  }
  return pictures;
}

TEST(ChipStackRule, GreedyOverTheDenominationsLeavingFiveOrLessUnshown) {
  EXPECT_EQ(Pictures(1234), (std::vector<int>{2, 6, 3, 2}));
  EXPECT_EQ(Pictures(7), (std::vector<int>{1}));
  EXPECT_TRUE(Pictures(5).empty());
  EXPECT_TRUE(Pictures(-100).empty());
  EXPECT_EQ(Pictures(400000000), (std::vector<int>{6, 6}));
  int shown = 0;
  // 98765 leaves exactly 5 over, and that rest gets no chip.
  for (const Chip& chip : ChipStack(98765)) {
    shown += chip.value;
  }
  EXPECT_EQ(shown, 98760);
}

}  // namespace
}  // namespace Holdem
