// The table's play effects: the sounds and armature movement of a play, and the spring animations of a result.
#pragma once

#include "engine/scene/node.h"
#include "games/doudizhu/rules/card.h"

namespace DDZ {

inline constexpr char kEffectFile[] = "game/Lord/lordAni/doudizhu.csb";
inline constexpr char kEffectArmature[] = "doudizhu";

// The movement of a play type, empty for the types without one.
const char* PlayMovement(LORD_CARD_TYPE type);
// Plays one round of a movement of the effect armature on the table, then removes it.
void PlayTableEffect(engine::Node* table, const char* movement, bool scaled, float aboveCentre);
// The effect sound, the voice and the animation of a play by a player of the sex.
void PlayPushEffect(engine::Node* table, bool male, const Cards& cards);

}  // namespace DDZ
