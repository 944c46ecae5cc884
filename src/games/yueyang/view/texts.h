// The Yueyang table's fixed texts: its title, the rules and the share line.
#pragma once

#include <cstddef>

namespace YYMJ {

inline constexpr const char* kGameTitle = "岳阳麻将";
inline constexpr const char* kShareText = "赚金币赢奖券，更可在多家商铺免费吃喝玩乐！";

// The rules panel's text: three basic rules and seven hand types under two headings, a line each.
extern const char* const kRulesText;
inline constexpr std::size_t kRulesTextBytes = 562;

}  // namespace YYMJ
