// The two measures every mahjong widget places itself by, the screen scale and the window size, shared by the tables.
#pragma once

#include "games/common/screen.h"

namespace MJ {

using games::S;
using games::Win;

}  // namespace MJ
