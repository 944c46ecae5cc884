// The play animations the shedding tables share: one movement of the effect armature, looped and removed at the end
// of its first round.
#pragma once

#include "engine/scene/node.h"

namespace shedding {

inline constexpr char kEffectFile[] = "game/Lord/lordAni/doudizhu.csb";
inline constexpr char kEffectArmature[] = "doudizhu";

// Plays one round of a movement of the effect armature on the table, `aboveCentre` (times s) over the middle.
void PlayTableEffect(engine::Node* table, const char* movement, bool scaled, float aboveCentre);

}  // namespace shedding
