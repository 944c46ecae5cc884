// The one play checker and hint search of the local seat, which every opponent's shown play feeds.
#pragma once

#include "games/run_fast/rules/tip_help.h"
#include "games/shedding/shared_help.h"

namespace PaoDeKuai {

// The process-wide instance; empty until the local seat sets it up for a hand.
inline CTipHelp& SharedTipHelp() {
  return *shedding::SharedHelpSlot<CTipHelp>();
}
// A fresh, empty instance: no hand, no play to beat, no hints.
inline void ResetSharedTipHelp() {
  shedding::SharedHelpSlot<CTipHelp>() = std::make_unique<CTipHelp>();
}

}  // namespace PaoDeKuai
