// The two measures every Dou Di Zhu widget places itself by: the screen scale and the window size, shared by tables.
#pragma once

#include "games/common/screen.h"

namespace DDZ {

using games::S;
using games::Win;

}  // namespace DDZ
