#include "games/doudizhu/view/sounds.h"

namespace DDZ {

std::string CallVoice(bool male, int kind, bool accepted) {
  // An odd kind is a call, an even one a grab.
  if (kind % 2 != 0) {
    return VoiceLine(male, accepted ? "CallLord" : "NoCallLord");
  }
  return VoiceLine(male, accepted ? "GrabLord" : "NoGrabLord");
}

std::string PhraseVoice(bool male, int index) {
  return std::string("GameSound/PuTongHuaPhrase/poker/") + Voice(male) + "/" + std::to_string(index) + ".mp3";
}

}  // namespace DDZ
