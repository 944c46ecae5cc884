// The sounds of the NiuNiu table: music, effects and the voices of grabs and hand types.
#pragma once

#include <string>

namespace NN {

// Hold'em plays the same music.
inline constexpr char kMusic[] = "GameSound/NN/bkMusic.mp3";
inline constexpr char kStartSound[] = "GameSound/NN/effect/Start.mp3";
inline constexpr char kSendCardSound[] = "GameSound/NN/effect/SendCard.mp3";
inline constexpr char kCoinsSound[] = "GameSound/NN/effect/coins.mp3";

// "GameSound/NN/<voice>/qiang.mp3" for a grab, "qiang_0.mp3" for a pass.
std::string QiangVoice(bool male, int multiple);
// The voice that names a hand type; empty for a type outside 0 to 13.
std::string CardTypeVoice(bool male, int handType);
// "GameSound/PuTongHuaPhrase/poker/<voice>/<index>.mp3".
std::string PhraseVoice(bool male, int index);

// Plays an effect through the table's environment, which keeps the player's mutes; an empty name plays nothing.
void PlaySound(const std::string& file);

}  // namespace NN
