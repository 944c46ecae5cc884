// The one play checker and hint search of the local seat, which every opponent's shown play feeds.
#pragma once

#include "games/run_fast/rules/tip_help.h"
#include "games/shedding/shared_help.h"

namespace PaoDeKuai {

inline CTipHelp& SharedTipHelp() {
  return shedding::SharedHelp<CTipHelp>();
}

inline void ResetSharedTipHelp() {
  shedding::ResetSharedHelp<CTipHelp>();
}

}  // namespace PaoDeKuai
