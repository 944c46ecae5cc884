// The table's play effects: the sounds and armature movement of a play, and the spring animations of a result.
#pragma once

#include "engine/scene/node.h"
#include "games/doudizhu/rules/card.h"
#include "games/shedding/table_effects.h"

namespace DDZ {

using shedding::kEffectArmature;
using shedding::kEffectFile;
using shedding::PlayTableEffect;

// The effect sound, the voice and the animation of a play by a player of the sex.
void PlayPushEffect(engine::Node* table, bool male, const Cards& cards);

}  // namespace DDZ
