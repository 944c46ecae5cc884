// The texts the Dou Di Zhu table shows and shares, and the few formatted from numbers.
#pragma once

#include <string>

#include "games/common/table_phrases.h"

namespace DDZ {

inline constexpr char kGameTitle[] = "斗地主";
inline constexpr char kShareText[] = "一群刁民还想赢过本地主老爷？让你们见识见识本老爷的牌技！";
inline constexpr char kMissionCaption[] = "任务提示";

// The table's quick phrases, by phrase index; their voices are numbered alike.
inline constexpr const auto& kPhrases = games::kCardTablePhrases;

// The multiple as the top bar shows it: "%d倍".
inline std::string MultipleText(int multiple) {
  return std::to_string(multiple) + "倍";
}

// The rules the help button opens.
extern const char kRulesText[];

}  // namespace DDZ
