// The sounds the shedding tables share: the music, the start, result and last-seconds effects, the voice folders of
// the plays, and playing a sound through the table's environment.
#pragma once

#include <string>

namespace shedding {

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

// Plays an effect through the table's environment, which keeps the player's mutes; nothing for an empty name.
void PlaySound(const std::string& file);

}  // namespace shedding
