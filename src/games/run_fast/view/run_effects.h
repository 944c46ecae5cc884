// The sounds and animations of a run-fast play: the effect sound, the spoken name of the play in the player's voice
// and the armature movement of straights, planes, bombs and rockets; and the voice of a quick phrase.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "games/run_fast/rules/card.h"

namespace PaoDeKuai {

// The phrase's voice: "GameSound/hunan/common/<voice>/chat<index + 1>.mp3" (the sum taken wide: the index is the
// server's).
std::string PhraseVoice(bool male, int index);
// The effect sound, the voice and the animation of a play by a player of the sex.
void PlayPushEffect(engine::Node* table, bool male, const Cards& cards);

}  // namespace PaoDeKuai
