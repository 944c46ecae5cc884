// What the table hands the end panel of a Changsha hand, seat by seat in view order (0 the local player).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/changsha/messages.h"
#include "games/mahjong/view/hunan_end_parts.h"

namespace CSMJ {

inline constexpr int kViewCount = MJ::HunanEndData::kViews;

// Beside the family's part: `endKind` a plovex::CsmjEndKind (0 a drawn hand, 2 a win on a discard, 1 and 3 the
// other wins) and `score` used when the hand was won.
struct CSMJGameEndData : MJ::HunanEndData {
  std::array<int, kViewCount> winKind{};  // 1 self-drawn; 3 a win that shows no win sign
  std::array<std::vector<plovex::CSMJ_OPERATE>, kViewCount> melds;
  std::array<std::string, kViewCount> hands;  // a tile byte each
  std::array<std::vector<int>, kViewCount> fanTypes;
  std::array<std::vector<int>, kViewCount> fanValues;  // one per hand type, same order
  std::array<int, kViewCount> winnerMark{};            // view + 1 for each winner, else 0
  int birdView = -1;
  std::array<int, kViewCount> gold{};
  std::array<int, kViewCount> huCount{};
};

}  // namespace CSMJ
