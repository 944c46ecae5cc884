// The Hold'em table's sounds: their names, the voice of an action by sex, and playing them.
#pragma once

#include <random>
#include <string>

namespace Holdem {

inline constexpr char kMusic[] = "GameSound/NN/bkMusic.mp3";
inline constexpr char kSendCardSound[] = "GameSound/Holdem/SendCard.mp3";
inline constexpr char kChipSound[] = "GameSound/Holdem/chip.mp3";
inline constexpr char kAllInReachedSound[] = "GameSound/Holdem/AddChipsToAllIn.mp3";

// "GameSound/Holdem/<male|female>/<line>.mp3" for a ClientActionCode, a variant picked by random; empty for codes
// without a voice.
std::string ActionVoice(bool male, int code, unsigned random);

// Plays an effect through the table's environment, which keeps the player's mutes.
void PlaySound(const std::string& file);

}  // namespace Holdem
