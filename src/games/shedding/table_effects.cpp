/*
 * Announces a play with an optional effect sound, a spoken line and an optional animation, all
 * looked up by play type in the game's own tables. Voice and animation are independent: a type
 * without an animation can still be spoken. The animation is an armature that removes itself from
 * the table after one round, so callers keep no handle to it.
 */
#include "games/shedding/table_effects.h"

#include "engine/action/instant_actions.h"
#include "engine/layout/armature.h"
#include "games/common/screen.h"
#include "games/shedding/table_sounds.h"

namespace shedding {

namespace {

constexpr int kTypeSingle = 1;
constexpr int kTypePair = 2;
constexpr int kRankJoker = 14;

const PlayAnimation* AnimationOf(int type, const PlayAnnouncement& look) {
  // The first entry of a type wins; a later duplicate is never reached.
  for (const PlayAnimation& animation : look.animations) {
    if (animation.type == type) {
      return &animation;
    }
  }
  return nullptr;
}

}  // namespace

void PlayTableEffect(engine::Node* table, const char* movement, bool scaled, float aboveCentre) {
  auto armature = engine::Armature::Create(kEffectArmature);
  const float s = games::S();
  const engine::Size w = games::Win();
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
  // The listener is set and the armature is on the table before playback starts, so the end event
  // finds both in place.
  armature->Play(movement, 1);
}

std::string PlayVoice(bool male, int type, const std::vector<std::uint8_t>& cards, const PlayAnnouncement& look) {
  // Type numbers index typeVoices directly, so the bound protects the lookup below; it also
  // applies to singles and pairs, which never read the table.
  if (cards.empty() || type <= 0 || type >= static_cast<int>(look.typeVoices.size())) {
    return {};
  }
  // The high four bits hold the rank and the low four the suit: 0xE1 is rank 14 with suit 1,
  // voiced as "141", while 0x52 is voiced as "5".
  const int rank = cards[0] >> 4;
  if (type == kTypeSingle) {
    return VoiceLine(male, rank == kRankJoker ? "14" + std::to_string(cards[0] & 0x0F) : std::to_string(rank));
  }
  if (type == kTypePair) {
    return VoiceLine(male, "dui" + std::to_string(rank));
  }
  return VoiceLine(male, look.typeVoices[type]);
}

const char* PlayMovement(int type, const PlayAnnouncement& look) {
  const PlayAnimation* animation = AnimationOf(type, look);
  return animation != nullptr ? animation->movement : "";
}

void AnnouncePlay(engine::Node* table, bool male, int type, const std::vector<std::uint8_t>& cards,
                  const PlayAnnouncement& look) {
  const PlayAnimation* animation = AnimationOf(type, look);
  // The null check must come before the call, since PlaySound takes a std::string, which cannot be
  // built from a null pointer.
  if (animation != nullptr && animation->sound != nullptr) {
    PlaySound(animation->sound);
  }
  PlaySound(PlayVoice(male, type, cards, look));
  if (animation != nullptr) {
    PlayTableEffect(table, animation->movement, animation->scaled, animation->above);
  }
}

}  // namespace shedding
