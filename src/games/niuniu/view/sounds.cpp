/*
 * Builds the paths of the table's voice files from the player's sex and a grab, hand type or
 * phrase, and plays them through the table environment.
 */
#include "games/niuniu/view/sounds.h"

#include <array>

#include "games/niuniu/rules/niu_hand.h"
#include "table/table_environment.h"

namespace NN {

namespace {

const char* Voice(bool male) {
  return male ? "male" : "female";
}

// The voice of each hand type, by type.
constexpr std::array<const char*, kTypeCount> kTypeVoices = {
    "niu_0", "niu_1", "niu_2", "niu_3",   "niu_4",      "niu_5",     "niu_6",
    "niu_7", "niu_8", "niu_9", "niu_niu", "niu_zhadan", "niu_wuhua", "niu_wuxiao",
};

}  // namespace

std::string QiangVoice(bool male, int multiple) {
  return std::string("GameSound/NN/") + Voice(male) + (multiple != 0 ? "/qiang.mp3" : "/qiang_0.mp3");
}

std::string CardTypeVoice(bool male, int handType) {
  // Guards the array below. The empty name returned here makes PlaySound do nothing. Type 10 for a
  // man gives "GameSound/NN/male/niu_niu.mp3".
  if (handType < 0 || handType >= kTypeCount) {
    return {};
  }
  return std::string("GameSound/NN/") + Voice(male) + "/" + kTypeVoices[handType] + ".mp3";
}

// The index is not checked; the caller must pass one that has a file.
std::string PhraseVoice(bool male, int index) {
  return std::string("GameSound/PuTongHuaPhrase/poker/") + Voice(male) + "/" + std::to_string(index) + ".mp3";
}

void PlaySound(const std::string& file) {
  if (!file.empty()) {
    TableEnvironment().PlaySndEffect(file.c_str());
  }
}

}  // namespace NN
