// The one play checker and hint search of the local seat, which every opponent's shown play feeds.
#pragma once

#include "games/run_fast/rules/tip_help.h"

namespace PaoDeKuai {

// The process-wide instance; empty until the local seat sets it up for a hand.
CTipHelp& SharedTipHelp();
// A fresh, empty instance: no hand, no play to beat, no hints.
void ResetSharedTipHelp();

}  // namespace PaoDeKuai
