// The one play checker and hint search of the local seat, which every seat's shown play feeds.
#pragma once

#include "games/doudizhu/rules/tip_help.h"
#include "games/shedding/shared_help.h"

namespace DDZ {

// The process-wide instance; empty until the local seat sets it up for a hand.
inline CTipHelp& SharedTipHelp() {
  return *shedding::SharedHelpSlot<CTipHelp>();
}
// A fresh, empty instance: no play to beat, no hints.
inline void ResetSharedTipHelp() {
  shedding::SharedHelpSlot<CTipHelp>() = std::make_unique<CTipHelp>();
}

}  // namespace DDZ
