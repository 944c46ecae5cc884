// The one play checker and hint search of the local seat, which every seat's shown play feeds.
#pragma once

#include "games/doudizhu/rules/tip_help.h"
#include "games/shedding/shared_help.h"

namespace DDZ {

inline CTipHelp& SharedTipHelp() {
  return shedding::SharedHelp<CTipHelp>();
}

inline void ResetSharedTipHelp() {
  shedding::ResetSharedHelp<CTipHelp>();
}

}  // namespace DDZ
