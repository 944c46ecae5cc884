// The sounds of the Dou Di Zhu table: their names, the voice of a play by its type, and playing them.
#pragma once

#include <string>

#include "games/doudizhu/rules/card.h"
#include "games/shedding/table_sounds.h"

namespace DDZ {

using shedding::kLastSecondsSound;
using shedding::kLoseSound;
using shedding::kMusic;
using shedding::kStartSound;
using shedding::kWinSound;
using shedding::PlaySound;
using shedding::Voice;
using shedding::VoiceLine;

// The effect a play type sounds before its voice (planes, bombs, the rocket); empty for the others.
std::string PlayEffectSound(LORD_CARD_TYPE type);
// The voice that names a play: a single by its value (a joker by its suit), a pair by its value, else its type.
std::string PlayVoice(bool male, LORD_CARD_TYPE type, const Cards& cards);
// The voice of a call answer: kind 1 calls, 16 grabs; the first of each pair when accepted.
std::string CallVoice(bool male, int kind, bool accepted);
// The phrase's voice: "GameSound/PuTongHuaPhrase/poker/<voice>/<index>.mp3".
std::string PhraseVoice(bool male, int index);

}  // namespace DDZ
