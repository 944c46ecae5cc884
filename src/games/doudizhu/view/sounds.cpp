#include "games/doudizhu/view/sounds.h"

namespace DDZ {

namespace {

// The voice of each play type above a pair, by type; empty where the type has none of its own.
constexpr const char* kTypeVoices[] = {
    "", "", "", "sange", "sandaiyi", "sandaier", "danshun", "duilian", "plane", "plane", "sidaier", "zha", "huojian",
};

}  // namespace

std::string PlayEffectSound(LORD_CARD_TYPE type) {
  switch (type) {
    case kTypePlane:
    case kTypePlaneWing:
      return "GameSound/lord/effect/planeEff.mp3";
    case kTypeBomb:
      return "GameSound/lord/effect/zhaEff.mp3";
    case kTypeRocket:
      return "GameSound/lord/effect/huojianEff.mp3";
    default:
      return {};
  }
}

std::string PlayVoice(bool male, LORD_CARD_TYPE type, const Cards& cards) {
  if (cards.empty() || type <= kTypeInvalid || type > kTypeRocket) {
    return {};
  }
  const int value = CardValue(cards[0]);
  if (type == kTypeSingle) {
    return VoiceLine(male, value == kValueJoker ? "14" + std::to_string(CardSuit(cards[0])) : std::to_string(value));
  }
  if (type == kTypePair) {
    return VoiceLine(male, "dui" + std::to_string(value));
  }
  return VoiceLine(male, kTypeVoices[type]);
}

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
