// The sounds of the Dou Di Zhu table: their names, the voices of the calls and phrases, and playing them.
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

// The voice of a call answer: kind 1 calls, 16 grabs; the first of each pair when accepted.
std::string CallVoice(bool male, int kind, bool accepted);
// The phrase's voice: "GameSound/PuTongHuaPhrase/poker/<voice>/<index>.mp3".
std::string PhraseVoice(bool male, int index);

}  // namespace DDZ
