// The national table's looks as data: the family's look filled with this game's pictures, sounds, texts and the places
// of its four seats.
#pragma once

#include "games/mahjong/view/national_look.h"

namespace GBMJ {

const MJ::NationalTableLook& TableLook();

}  // namespace GBMJ
