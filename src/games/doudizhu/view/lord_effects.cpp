#include "games/doudizhu/view/lord_effects.h"

#include "engine/action/instant_actions.h"
#include "engine/layout/armature.h"
#include "games/doudizhu/rules/tip_help.h"
#include "games/doudizhu/view/screen.h"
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

void PlayTableEffect(engine::Node* table, const char* movement, bool scaled, float aboveCentre) {
  auto armature = engine::Armature::Create(kEffectArmature);
  const float s = S();
  const engine::Size w = Win();
  if (scaled) {
    armature->SetScale(s);
  }
  armature->SetPosition(w.width / 2, w.height / 2 + aboveCentre * s);
  // Seen once: the loop's first end stops and removes it.
  armature->SetMovementListener([](engine::Armature* played, engine::MovementEvent event, const std::string&) {
    if (event == engine::MovementEvent::kLoopComplete || event == engine::MovementEvent::kComplete) {
      // Removed by an action, after the armature has finished its own frame.
      played->Stop();
      played->RunAction(engine::RemoveNode::Create());
    }
  });
  table->AddChild(armature);
  armature->Play(movement, 1);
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
