// The sounds of the Chinese chess table: their names, and playing them through the table's environment.
#pragma once

#include <string>

namespace CCHESS {

inline constexpr char kMusic[] = "GameSound/chinesechess/bg.mp3";
inline constexpr char kWinSound[] = "GameSound/chinesechess/win.mp3";
inline constexpr char kLoseSound[] = "GameSound/chinesechess/lose.mp3";
inline constexpr char kSelectSound[] = "GameSound/chinesechess/select.mp3";
inline constexpr char kErrorSound[] = "GameSound/chinesechess/goerror.mp3";
inline constexpr char kGoSound[] = "GameSound/chinesechess/go.mp3";
inline constexpr char kLastSecondsSound[] = "GameSound/chinesechess/effect/last3s.mp3";

// The voice folder of a player: "male" or "female".
inline const char* Voice(bool male) {
  return male ? "male" : "female";
}

// "GameSound/chinesechess/<voice>/eat.mp3" and ".../jiangjun.mp3".
std::string EatVoice(bool male);
std::string CheckVoice(bool male);
// The phrase's voice: "GameSound/PuTongHuaPhrase/poker/<voice>/<index>.mp3".
std::string PhraseVoice(bool male, int index);

void PlaySound(const std::string& file);

}  // namespace CCHESS
