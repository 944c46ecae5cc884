// The texts the fishing table shows, and the few formatted from numbers.
#pragma once

#include <string>

namespace Fish {

inline constexpr char kNoTableChangeInMatch[] = "比赛时不允许换桌！";
// The prize names of a knockout award; other names are not shown.
inline constexpr char kVoucherPrize[] = "栩栩券";
inline constexpr char kGoldPrize[] = "金币";

// A prize amount for the award's digit atlas ('.' and digits): vouchers count in hundredths, gold in units; plain
// decimals without trailing zeros, never an exponent (a million is "1000000").
std::string PrizeAmountText(int amount, bool vouchers);

// The match countdown, "%d:%02d" of minutes and seconds.
std::string CountdownText(int seconds);

}  // namespace Fish
