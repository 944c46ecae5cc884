// The Yueyang hand types the result sheet names, and what makes a win big: plain values, no engine.
#pragma once

#include <string>
#include <vector>

namespace YYMJ {

// The hand types the server sends; 3 and 4 are both seven pairs.
enum FanType : int {
  kFanConcealed = 1,
  kFanSelfDrawn = 2,
  kFanSevenPairs = 3,
  kFanSevenPairsToo = 4,
  kFanKongFlower = 8,
  kFanPureSuit = 14,
  kFanHeavenly = 15,
  kFanEarthly = 16,
  kFanAllPungs = 17,
};

// The base value the sheet shows beside a big and a small win.
inline constexpr int kBigWinBase = 10;
inline constexpr int kSmallWinBase = 5;

// The sheet's text for a hand type; a type outside the list names its value ("未知类型%d番").
std::string FanText(int type, int value);

// A win is big with a self-draw on a concealed hand, or with any of seven pairs, one suit, all pungs, the heavenly
// or earthly win, or a kong's flower.
bool IsBigWin(const std::vector<int>& types);

}  // namespace YYMJ
