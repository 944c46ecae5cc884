// What the table hands the end panel of a Changsha hand, seat by seat in view order (0 the local player).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/changsha/messages.h"

namespace CSMJ {

inline constexpr int kViewCount = 4;

struct CSMJGameEndData {
  int endKind = 0;  // plovex::CsmjEndKind: 0 a drawn hand, 2 a win on a discard, 1 and 3 the other wins
  std::array<int, kViewCount> winKind{};  // 1 self-drawn; 3 a win that shows no win sign
  int laizi = 0;
  std::array<std::vector<plovex::CSMJ_OPERATE>, kViewCount> melds;
  std::array<std::string, kViewCount> hands;  // a tile byte each
  int huCard = 0;
  std::array<std::vector<int>, kViewCount> fanTypes;
  std::array<std::vector<int>, kViewCount> fanValues;  // one per hand type, same order
  int dianpaoView = -1;                                // who let the winning tile go; -1 none
  std::array<int, kViewCount> winnerMark{};            // view + 1 for each winner, else 0
  int bankerView = -1;
  int birdView = -1;
  std::array<std::string, kViewCount> nickNames;
  std::array<int, kViewCount> gold{};
  std::array<int, kViewCount> extraValue{};  // carried, not shown
  std::array<int, kViewCount> score{};
  std::array<int, kViewCount> huCount{};
};

}  // namespace CSMJ
