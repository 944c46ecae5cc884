// Where things stand on the Dou Di Zhu table, by view seat: the shedding tables' common points.
#pragma once

#include "games/shedding/seat_points.h"

namespace DDZ {

using shedding::kBubblePoints;
using shedding::kCallSignPoints;
using shedding::kClockOffsetX;
using shedding::kHandCardPoints;
using shedding::kHeadPoints;
using shedding::kPassPoints;
using shedding::kPushCardPoints;
using shedding::kReadyPoints;
using shedding::kSeatScorePoints;
using shedding::SeatPoint;
using shedding::SeatPoints;
using shedding::SeatScorePos;
using shedding::TablePoint;

}  // namespace DDZ
