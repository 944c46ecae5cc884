// What the end panel of a hand is told: the shedding tables' common record.
#pragma once

#include "games/shedding/game_end_data.h"

namespace DDZ {

using shedding::GameEndData;
using shedding::kSeatCount;

}  // namespace DDZ
