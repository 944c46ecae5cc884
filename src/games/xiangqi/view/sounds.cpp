/*
 * Builds voice paths from the player's voice folder and plays files as table effects:
 * PhraseVoice(false, 3) gives "GameSound/PuTongHuaPhrase/poker/female/3.mp3".
 */
#include "games/xiangqi/view/sounds.h"

#include "table/table_environment.h"

namespace CCHESS {

std::string EatVoice(bool male) {
  return std::string("GameSound/chinesechess/") + Voice(male) + "/eat.mp3";
}

std::string CheckVoice(bool male) {
  return std::string("GameSound/chinesechess/") + Voice(male) + "/jiangjun.mp3";
}

std::string PhraseVoice(bool male, int index) {
  return std::string("GameSound/PuTongHuaPhrase/poker/") + Voice(male) + "/" + std::to_string(index) + ".mp3";
}

void PlaySound(const std::string& file) {
  // An empty name means no sound and never reaches the environment.
  if (!file.empty()) {
    TableEnvironment().PlaySndEffect(file.c_str());
  }
}

}  // namespace CCHESS
