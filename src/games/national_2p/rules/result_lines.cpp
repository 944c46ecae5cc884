/*
 * Turns the numbers of a finished hand into the strings the result panel lists, with the number
 * texts going through one small formatter.
 */
#include "games/national_2p/rules/result_lines.h"

#include <algorithm>
#include <cstdio>

namespace GB2PMJ {

namespace {

// 2 to the 30th is the largest power of two an int holds, so the shift must stop here.
constexpr int kLargestShift = 30;

std::string Format(const char* format, int a, int b = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b);
  return text;
}

}  // namespace

std::vector<PatternRow> PatternRows(const std::vector<Pattern>& patterns, bool readyBonus) {
  std::vector<PatternRow> rows;
  rows.reserve(patterns.size() + 1);
  for (const Pattern& pattern : patterns) {
    rows.push_back({pattern.name, Format("%d番", pattern.fan)});
  }
  if (readyBonus) {
    rows.push_back({"听", "×2"});
  }
  return rows;
}

int DoublingMultiple(int doublings) {
  // Three doublings give 1 << 3 = 8; a negative count clamps to 0 and gives 1, and 40 gives
  // 1073741824.
  return 1 << std::clamp(doublings, 0, kLargestShift);
}

std::vector<std::string> SummaryLines(int winFan, int doublings, int missionMultiple, int totalFan) {
  std::vector<std::string> lines;
  lines.push_back(Format("胡番：   %d番", winFan));
  if (doublings > 0) {
    lines.push_back(Format("加倍：   ×%d倍（加倍%d次）", DoublingMultiple(doublings), doublings));
  }
  if (missionMultiple != 0) {
    lines.push_back(Format("任务：   ×%d倍", missionMultiple));
  }
  lines.push_back(Format("合计：   %d番", totalFan));
  return lines;
}

}  // namespace GB2PMJ
