// The play effects the shedding tables share: one movement of the effect armature, looped and removed at the end of
// its first round, and the sounds and movement that announce a play by its type.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace shedding {

inline constexpr char kEffectFile[] = "game/Lord/lordAni/doudizhu.csb";
inline constexpr char kEffectArmature[] = "doudizhu";

// Plays one round of a movement of the effect armature on the table, `aboveCentre` (times s) over the middle.
void PlayTableEffect(engine::Node* table, const char* movement, bool scaled, float aboveCentre);

// The animation of a play type: the effect sound played before the voice (null for none), the movement, whether it
// follows the screen scale, and how far above the centre it plays (times s).
struct PlayAnimation {
  int type;
  const char* sound;
  const char* movement;
  bool scaled;
  float above;
};

// How a game announces its plays: the voice line of each type (by type number; "" for none) and the animated types.
// Both games number a single 1 and a pair 2, which are voiced by their rank.
struct PlayAnnouncement {
  std::span<const char* const> typeVoices;
  std::span<const PlayAnimation> animations;
};

// The voice that names a play: a single by its rank (a joker as "14" and its suit), a pair as "dui" and its rank,
// else the type's line; empty for an invalid type or no cards.
std::string PlayVoice(bool male, int type, const std::vector<std::uint8_t>& cards, const PlayAnnouncement& look);
// The movement of a play type, empty for a type without one.
const char* PlayMovement(int type, const PlayAnnouncement& look);
// The effect sound, the voice and the animation of a play of that type by a player of the sex.
void AnnouncePlay(engine::Node* table, bool male, int type, const std::vector<std::uint8_t>& cards,
                  const PlayAnnouncement& look);

}  // namespace shedding
