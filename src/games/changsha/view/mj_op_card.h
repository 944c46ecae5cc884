// A Changsha shown meld: the Hunan meld with the replacement kongs.
#pragma once

#include "games/changsha/view/mj_card.h"
#include "games/mahjong/view/hunan_meld.h"

namespace CSMJ {

// Changsha's part of what the Hunan widgets share.
extern const MJ::HunanFamily kFamily;

using MJOPCard = MJ::HunanMeldOf<kFamily>;

}  // namespace CSMJ
