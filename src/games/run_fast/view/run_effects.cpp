#include "games/run_fast/view/run_effects.h"

#include "games/run_fast/rules/tip_help.h"
#include "games/shedding/table_effects.h"
#include "games/shedding/table_sounds.h"

namespace PaoDeKuai {

namespace {

// The voice of each play type above a pair, by type; a three with two is voiced as a bare three.
constexpr const char* kTypeVoices[] = {
    "",        "",      "",      "sange", "sandaiyi", "sange",   "sandaier", "danshun",
    "duilian", "plane", "plane", "plane", "sidaier",  "sidaier", "zha",      "huojian",
};

// The movement of a play and how far above the centre it plays (times s).
struct PlayAnimation {
  HUNANRUN_CARD_TYPE type;
  float above;
  const char* movement;
};

constexpr PlayAnimation kPlayAnimations[] = {
    {kTypeStraight, 100, "danshun"}, {kTypePairStraight, 100, "shaungshun"}, {kTypeTripleStraight, 100, "feiji"},
    {kTypePlaneWing, 100, "feiji"},  {kTypeShortPlane, 100, "feiji"},        {kTypeBomb, 100, "zhadan"},
    {kTypeRocket, 150, "huojian"},
};

const PlayAnimation* AnimationOf(HUNANRUN_CARD_TYPE type) {
  for (const PlayAnimation& animation : kPlayAnimations) {
    if (animation.type == type) {
      return &animation;
    }
  }
  return nullptr;
}

}  // namespace

std::string PlayEffectSound(HUNANRUN_CARD_TYPE type) {
  switch (type) {
    case kTypeTripleStraight:
    case kTypePlaneWing:
    case kTypeShortPlane:
      return "GameSound/lord/effect/planeEff.mp3";
    case kTypeBomb:
      return "GameSound/lord/effect/zhaEff.mp3";
    case kTypeRocket:
      return "GameSound/lord/effect/huojianEff.mp3";
    default:
      return {};
  }
}

std::string PlayVoice(bool male, HUNANRUN_CARD_TYPE type, const Cards& cards) {
  if (cards.empty() || type <= kTypeInvalid || type > kTypeRocket) {
    return {};
  }
  const int rank = CardRank(cards[0]);
  if (type == kTypeSingle) {
    return shedding::VoiceLine(male,
                               rank == kRankJoker ? "14" + std::to_string(CardSuit(cards[0])) : std::to_string(rank));
  }
  if (type == kTypePair) {
    return shedding::VoiceLine(male, "dui" + std::to_string(rank));
  }
  return shedding::VoiceLine(male, kTypeVoices[type]);
}

std::string PhraseVoice(bool male, int index) {
  return std::string("GameSound/hunan/common/") + shedding::Voice(male) + "/chat" + std::to_string(index + 1LL) +
         ".mp3";
}

const char* PlayMovement(HUNANRUN_CARD_TYPE type) {
  const PlayAnimation* animation = AnimationOf(type);
  return animation != nullptr ? animation->movement : "";
}

void PlayPushEffect(engine::Node* table, bool male, const Cards& cards) {
  std::uint8_t key = 0;
  const HUNANRUN_CARD_TYPE type = CTipHelp::GetCardType(cards, key, 0);
  shedding::PlaySound(PlayEffectSound(type));
  shedding::PlaySound(PlayVoice(male, type, cards));
  if (const PlayAnimation* animation = AnimationOf(type)) {
    shedding::PlayTableEffect(table, animation->movement, true, animation->above);
  }
}

}  // namespace PaoDeKuai
