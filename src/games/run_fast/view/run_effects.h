// The sounds and animations of a run-fast play: the effect sound, the spoken name of the play in the player's voice
// and the armature movement of straights, planes, bombs and rockets.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "games/run_fast/rules/card.h"

namespace PaoDeKuai {

// The effect a play type sounds before its voice (planes, bombs, the rocket); empty for the others.
std::string PlayEffectSound(HUNANRUN_CARD_TYPE type);
// The voice that names a play: a single by its rank (a joker by its suit), a pair by its rank, else its type.
std::string PlayVoice(bool male, HUNANRUN_CARD_TYPE type, const Cards& cards);
// The phrase's voice: "GameSound/hunan/common/<voice>/chat<index + 1>.mp3" (the sum taken wide: the index is the
// server's).
std::string PhraseVoice(bool male, int index);
// The movement a play type shows, empty for the types without one.
const char* PlayMovement(HUNANRUN_CARD_TYPE type);
// The effect sound, the voice and the animation of a play by a player of the sex.
void PlayPushEffect(engine::Node* table, bool male, const Cards& cards);

}  // namespace PaoDeKuai
