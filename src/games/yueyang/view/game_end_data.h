// What the table hands the end panel of a Yueyang hand: the one winner's hand and fan list, and each seat's row in
// view order (0 the local player).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/view/hunan_end_parts.h"

namespace YYMJ {

inline constexpr int kViewCount = MJ::HunanEndData::kViews;

// Beside the family's part: `dianpaoView` is the winner's own view on a self-drawn win, and `laizi` is carried, not
// shown.
struct YYMJGameEndData : MJ::HunanEndData {
  std::vector<MJ::MJ_OPERATE> melds;
  std::string hand;  // a tile byte each
  std::vector<int> fanTypes;
  std::vector<int> fanValues;  // one per fan type, same order
  int winnerView = -1;
  std::array<int, kViewCount> settlement{};
};

}  // namespace YYMJ
