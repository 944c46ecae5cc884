// What the table hands the end panel of a Yueyang hand: the one winner's hand and fan list, and each seat's row in
// view order (0 the local player).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/mahjong/rules/mj_operate.h"

namespace YYMJ {

inline constexpr int kViewCount = 4;

struct YYMJGameEndData {
  int endKind = 0;  // plovex::YueyangEndKind: 0 drawn, 1 self-drawn, 2 on a discard
  int laizi = 0;    // carried, not shown
  std::vector<MJ::MJ_OPERATE> melds;
  std::string hand;  // a tile byte each
  int huCard = 0;
  std::vector<int> fanTypes;
  std::vector<int> fanValues;  // one per fan type, same order
  int dianpaoView = -1;        // the winner's own view on a self-drawn win; -1 for a drawn hand
  int winnerView = -1;
  int bankerView = -1;
  std::array<std::string, kViewCount> nickNames;
  std::array<int, kViewCount> score{};
  std::array<int, kViewCount> extraValue{};  // carried, not shown
  std::array<int, kViewCount> settlement{};
};

}  // namespace YYMJ
