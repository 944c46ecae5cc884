// The two-player table's looks as data: the national family's look filled with this game's pictures, sounds, texts
// and the places of its two seats, and its result panel's pictures.
#pragma once

#include "games/mahjong/view/national_look.h"
#include "games/mahjong/view/national_result_panel.h"

namespace GB2PMJ {

const MJ::NationalTableLook& TableLook();
extern const MJ::NationalResultLook kResultLook;

}  // namespace GB2PMJ
