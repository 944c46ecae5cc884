// The texts the match panels build from prize tables and fee lists.
#pragma once

#include <string>
#include <vector>

#include "match/match_data.h"

namespace match {

// The coin name of vouchers, whose amounts are hundredths.
inline constexpr const char* kVoucherName = "栩栩券";
inline constexpr const char* kGoldName = "金币";

// One line a prize, each ending in a line break: "第%d名" for a single rank, "第%d-%d名" for a range.
std::string RankRangeLines(const std::vector<MATCH_AWARD>& awards);
// One line a prize, facing the rank lines: its coins joined by "+", each "%d%s%s " (amount, unit, name); a voucher
// amount shows whole when it is a multiple of 100 and with two decimals otherwise.
std::string RankPrizeLines(const std::vector<MATCH_AWARD>& awards);

}  // namespace match
