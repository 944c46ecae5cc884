/*
 * Checks the exact strings that PrizeAmountText and CountdownText give for fixed inputs.
 */
#include <gtest/gtest.h>

#include "games/fish/view/texts.h"

namespace Fish {
namespace {

TEST(FishTexts, PrizeAmountsArePlainDecimals) {
  struct Case {
    int amount;
    bool vouchers;
    const char* text;
  };
  // With vouchers the amount counts hundredths and trailing zeros are dropped: 105 gives 1.05 and
  // 150 gives 1.5. Without them it is printed whole.
  for (const Case& c : {Case{150, true, "1.5"}, Case{105, true, "1.05"}, Case{100, true, "1"}, Case{7, true, "0.07"},
                        Case{100000000, true, "1000000"}, Case{2000, false, "2000"}, Case{1000000, false, "1000000"},
                        Case{0, false, "0"}}) {
    EXPECT_EQ(PrizeAmountText(c.amount, c.vouchers), c.text) << c.amount;
  }
}

TEST(FishTexts, CountdownIsMinutesAndTwoDigitSeconds) {
  EXPECT_EQ(CountdownText(0), "0:00");
  EXPECT_EQ(CountdownText(30), "0:30");
  EXPECT_EQ(CountdownText(605), "10:05");
}

}  // namespace
}  // namespace Fish
