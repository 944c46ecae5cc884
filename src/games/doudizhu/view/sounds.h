// The sounds of the Dou Di Zhu table: their names, the voice of a play by its type, and playing them.
#pragma once

#include <string>

#include "games/doudizhu/rules/card.h"

namespace DDZ {

inline constexpr char kMusic[] = "GameSound/lord/bkMusic.mp3";
inline constexpr char kStartSound[] = "GameSound/lord/effect/Start.mp3";
inline constexpr char kWinSound[] = "GameSound/lord/effect/Win.mp3";
inline constexpr char kLoseSound[] = "GameSound/lord/effect/Lose.mp3";
inline constexpr char kLastSecondsSound[] = "GameSound/lord/effect/last3s.mp3";

// The voice folder of a player: "male" or "female".
inline const char* Voice(bool male) {
  return male ? "male" : "female";
}

// "GameSound/lord/<voice>/<line>.mp3".
std::string VoiceLine(bool male, const std::string& line);
// The effect a play type sounds before its voice (planes, bombs, the rocket); empty for the others.
std::string PlayEffectSound(LORD_CARD_TYPE type);
// The voice that names a play: a single by its value (a joker by its suit), a pair by its value, else its type.
std::string PlayVoice(bool male, LORD_CARD_TYPE type, const Cards& cards);
// The voice of a call answer: kind 1 calls, 16 grabs; the first of each pair when accepted.
std::string CallVoice(bool male, int kind, bool accepted);
// The phrase's voice: "GameSound/PuTongHuaPhrase/poker/<voice>/<index>.mp3".
std::string PhraseVoice(bool male, int index);

// Plays an effect through the table's environment, which keeps the player's mutes.
void PlaySound(const std::string& file);

}  // namespace DDZ
