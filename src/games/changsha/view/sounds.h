// The Changsha table's sounds: the Hunan family's music, deal, phrases and voices.
#pragma once

#include "games/mahjong/view/hunan_voices.h"

namespace CSMJ {

inline constexpr const char* kMusic = MJ::kHunanMusic;
inline constexpr const char* kDealSound = MJ::kHunanDealSound;

}  // namespace CSMJ
