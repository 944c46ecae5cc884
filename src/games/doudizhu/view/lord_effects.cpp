#include "games/doudizhu/view/lord_effects.h"

#include "games/doudizhu/rules/tip_help.h"
#include "games/doudizhu/view/sounds.h"

namespace DDZ {

namespace {

// The movement of a play, whether it follows the screen scale, and how far above the centre it plays (times s).
struct PlayAnimation {
  LORD_CARD_TYPE type;
  const char* movement;
  bool scaled;
  float above;
};

constexpr PlayAnimation kPlayAnimations[] = {
    {kTypeStraight, "danshun", true, 100}, {kTypePairStraight, "shaungshun", true, 100},
    {kTypePlane, "feiji", false, 100},     {kTypePlaneWing, "feiji", false, 100},
    {kTypeBomb, "zhadan", true, 100},      {kTypeRocket, "huojian", true, 150},
};

const PlayAnimation* AnimationOf(LORD_CARD_TYPE type) {
  for (const PlayAnimation& animation : kPlayAnimations) {
    if (animation.type == type) {
      return &animation;
    }
  }
  return nullptr;
}

}  // namespace

const char* PlayMovement(LORD_CARD_TYPE type) {
  const PlayAnimation* animation = AnimationOf(type);
  return animation != nullptr ? animation->movement : "";
}

void PlayPushEffect(engine::Node* table, bool male, const Cards& cards) {
  std::uint8_t key = 0;
  const LORD_CARD_TYPE type = CTipHelp::GetCardType(cards, key);
  PlaySound(PlayEffectSound(type));
  PlaySound(PlayVoice(male, type, cards));
  if (const PlayAnimation* animation = AnimationOf(type)) {
    PlayTableEffect(table, animation->movement, animation->scaled, animation->above);
  }
}

}  // namespace DDZ
