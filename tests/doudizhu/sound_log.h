// The table environment that keeps the effects played, under the name the Dou Di Zhu tests use.
#pragma once

#include "../support/sound_log.h"

namespace DDZ::testing {

using support::SoundLog;

}  // namespace DDZ::testing
