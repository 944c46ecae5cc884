// The one play checker and hint search of the local seat, which every seat's shown play feeds: the family's
// process-wide instance of the game's rules class.
#pragma once

#include "games/doudizhu/rules/tip_help.h"
#include "games/shedding/shared_help.h"

namespace DDZ {

inline constexpr auto SharedTipHelp = &shedding::SharedHelp<CTipHelp>;
inline constexpr auto ResetSharedTipHelp = &shedding::ResetSharedHelp<CTipHelp>;

}  // namespace DDZ
