// The fishing table's shared effects: the shake of a node or the whole screen, and the explosion animation of the
// muzzle flashes and the screen bomb.
#pragma once

#include <string>

#include "engine/render/animation.h"
#include "engine/scene/node.h"

namespace Fish {

inline constexpr char kExplosionAnimation[] = "fish_Fire";

// After the delay the node jolts six times, each smaller, 0.6 s in all, and ends where it was.
void effect_shakeNode(engine::Node* node, float delay);
// The same for the running scene.
void effect_shakeScreen(float delay);
// The animation cached under the name, made on first use from the frames "<prefix>0.png" to "<prefix><count - 1>.png"
// that are loaded; null while none is.
engine::Animation* effect_cachedAnimation(const char* name, const std::string& prefix, int count, float delay);
// The explosion animation, made once from "shot_effect_1_0.png" to "_9.png" and kept in the animation cache;
// null while none of its frames is loaded.
engine::Animation* effect_createExplosion();
// A sprite of the explosion's first frame that plays it once and removes itself; null without the animation.
engine::Ref<engine::Node> effect_playExplosionOnce();

}  // namespace Fish
