/*
 * Pins the rules for hand types: which type numbers have a name, what text each gives with its
 * count, and which sets of types make a big win.
 */
#include "games/yueyang/rules/fan_types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using YYMJ::FanText;
using YYMJ::IsBigWin;

TEST(YueyangFanTypes, EveryTypeFromMinusOneToThirtyIsNamedAndOnlyTheBigOnesMakeABigWinAlone) {
  const std::vector<int> big = {3, 4, 8, 14, 15, 16, 17};
  // Unnamed types share the fallback text with the count appended, so with count 4 any other text
  // counts as a name.
  int named = 0;
  for (int type = -1; type <= 30; ++type) {
    const std::string text = FanText(type, 4);
    if (text != "未知类型4番") {
      ++named;
    }
    const bool expected = std::find(big.begin(), big.end(), type) != big.end();
    EXPECT_EQ(IsBigWin({type}), expected) << "type " << type;
  }
  EXPECT_EQ(named, 9);
  EXPECT_EQ(FanText(2, 1), "自摸");
  EXPECT_EQ(FanText(1, 1), "门清");
  EXPECT_EQ(FanText(3, 1), FanText(4, 1));
  EXPECT_EQ(FanText(9, 4), "未知类型4番");
}

TEST(YueyangFanTypes, ASelfDrawIsBigOnlyOnAConcealedHand) {
  // Neither 1 nor 2 is big alone; together they are, in either order.
  EXPECT_TRUE(IsBigWin({2, 1}));
  EXPECT_TRUE(IsBigWin({1, 2}));
  EXPECT_FALSE(IsBigWin({2}));
  EXPECT_FALSE(IsBigWin({1}));
  EXPECT_FALSE(IsBigWin({}));
  EXPECT_TRUE(IsBigWin({2, 17}));
}

}  // namespace
