// The Hunan tables' sounds: music, the deal, phrases, spoken discards, operations and wins.
#pragma once

#include <string>

namespace MJ {

inline constexpr const char* kHunanMusic = "GameSound/hunanmj/bkMusic.mp3";
inline constexpr const char* kHunanDealSound = "GameSound/hunanmj/effect/sendCard.mp3";
inline constexpr const char* kHunanSoundFolder = "GameSound/hunanmj";

// What a game's operations say.
struct HunanVoices {
  // A concealed kong says "angang" (else "gang" as the other kongs).
  bool concealedKongSaysAngang;
  // The replacement kongs say "bu" (else nothing).
  bool replacementKongs;
};

const char* SexWord(bool male);
// "chat1" to "chat12" for phrases 0 to 11.
std::string PhraseVoice(bool male, int phraseId);
std::string DiscardVoice(bool male, int tile);
// The spoken operation, its variant picked by `pick` (any number; taken modulo the variants); empty for a code
// that says nothing (a win, the last tile, a pass).
std::string OperationVoice(const HunanVoices& voices, int code, bool male, long pick);
// A self-drawn win's or a win on a discard's cry.
std::string WinVoice(bool selfDrawn, bool male, long pick);

}  // namespace MJ
