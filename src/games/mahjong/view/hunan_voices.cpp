/*
 * Builds the sound file paths for phrases, discards, operations and wins. Nothing is played here:
 * callers get a path, or an empty string for an operation without a voice. Variants are chosen by
 * the caller's random number, reduced to the range of recordings.
 */
#include "games/mahjong/view/hunan_voices.h"

#include <cstdio>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile.h"

namespace MJ {

namespace {

std::string Voice(bool male, const char* name, long pick, int variants) {
  // Variants run from 0 to variants - 1, and the second step keeps a negative pick in range: pick
  // -1 of 3 gives -1, then 2, so the file ends in _2.
  const long variant = ((pick % variants) + variants) % variants;
  char path[96];
  std::snprintf(path, sizeof path, "%s/%s/%s_%ld.mp3", kHunanSoundFolder, SexWord(male), name, variant);
  return path;
}

std::string Unnumbered(bool male, const char* name) {
  char path[96];
  std::snprintf(path, sizeof path, "%s/%s/%s.mp3", kHunanSoundFolder, SexWord(male), name);
  return path;
}

}  // namespace

const char* SexWord(bool male) {
  return male ? "male" : "female";
}

std::string PhraseVoice(bool male, int phraseId) {
  char path[96];
  // Widened: the id is the server's, and the last int has no successor within the range.
  std::snprintf(path, sizeof path, "GameSound/hunan/common/%s/chat%lld.mp3", SexWord(male), phraseId + 1LL);
  return path;
}

std::string DiscardVoice(bool male, int tile) {
  return TileSoundName(kHunanSoundFolder, male, static_cast<std::uint8_t>(tile));
}

std::string OperationVoice(const HunanVoices& voices, int code, bool male, long pick) {
  switch (code) {
    case MJ_OP_CHI_LOW:
    case MJ_OP_CHI_MID:
    case MJ_OP_CHI_HIGH:
      return Voice(male, "chi", pick, 3);
    case MJ_OP_PENG:
      return Voice(male, "peng", pick, 4);
    case MJ_OP_GANG_CONCEALED:
      if (voices.concealedKongSaysAngang) {
        return Unnumbered(male, "angang");
      }
      return Voice(male, "gang", pick, 4);
    case MJ_OP_GANG_EXPOSED:
    case MJ_OP_GANG_ADDED:
      return Voice(male, "gang", pick, 4);
    case MJ_OP_BU_EXPOSED:
    case MJ_OP_BU_ADDED:
    case MJ_OP_BU_CONCEALED:
      if (!voices.replacementKongs) {
        // MahjongTable::PlaySound skips an empty path, so the operation stays silent.
        return {};
      }
      // With one variant the result is always bu_0, so the caller's pick is not used.
      return Voice(male, "bu", 0, 1);
    default:
      return {};
  }
}

std::string WinVoice(bool selfDrawn, bool male, long pick) {
  return selfDrawn ? Voice(male, "zimo", pick, 5) : Voice(male, "hu", pick, 3);
}

}  // namespace MJ
