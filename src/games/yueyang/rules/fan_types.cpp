/*
 * Turns hand types into the sheet's words through a small table, and weighs a whole list of types
 * to call the win big or small.
 */
#include "games/yueyang/rules/fan_types.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace YYMJ {

namespace {

struct Named {
  int type;
  const char* text;
};

constexpr std::array<Named, 9> kNames = {{
    {kFanConcealed, "门清"},
    {kFanSelfDrawn, "自摸"},
    {kFanSevenPairs, "七对子"},
    {kFanSevenPairsToo, "七对子"},
    {kFanKongFlower, "杠上开花"},
    {kFanPureSuit, "清一色"},
    {kFanHeavenly, "天胡"},
    {kFanEarthly, "地胡"},
    {kFanAllPungs, "碰碰胡"},
}};

bool Has(const std::vector<int>& types, int type) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

std::string FanText(int type, int value) {
  for (const Named& named : kNames) {
    if (named.type == type) {
      return named.text;
    }
  }
  // The value shows only for an unlisted type: value 3 reads "未知类型3番". Even the longest int fits
  // the 48 bytes.
  char text[48];
  std::snprintf(text, sizeof text, "未知类型%d番", value);
  return text;
}

bool IsBigWin(const std::vector<int>& types) {
  // Neither type is enough alone: {2} is a small win, {1, 2} a big one.
  if (Has(types, kFanSelfDrawn) && Has(types, kFanConcealed)) {
    return true;
  }
  return std::any_of(types.begin(), types.end(), [](int type) {
    return type == kFanSevenPairs || type == kFanSevenPairsToo || type == kFanPureSuit || type == kFanAllPungs ||
           type == kFanHeavenly || type == kFanEarthly || type == kFanKongFlower;
  });
}

}  // namespace YYMJ
