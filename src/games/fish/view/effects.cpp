/*
 * Makes the shakes and frame animations that other parts of the table start. A shake is a chain of
 * relative moves run by the node itself. Animations are built from loaded frames on first use and
 * shared through the engine's cache under their name, and the explosion is one such animation with
 * a sprite to play it.
 */
#include "games/fish/view/effects.h"

#include <string>
#include <vector>

#include "engine/action/animate.h"
#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/widget/sprite.h"

namespace Fish {
namespace {

constexpr int kExplosionFrames = 10;
constexpr float kExplosionDelay = 0.04f;
constexpr float kShakeStep = 0.05f;

}  // namespace

void effect_shakeNode(engine::Node* node, float delay) {
  if (node == nullptr) {
    return;
  }
  static constexpr engine::Vec2 kJolts[] = {{10, 40}, {6, 30}, {4, 16}, {3, 12}, {2, 8}, {1, 4}};
  std::vector<engine::Ref<engine::TimedAction>> steps;
  // One delay and an out and back move for each of the six jolts: 13 steps.
  steps.reserve(1 + 2 * std::size(kJolts));
  steps.push_back(engine::Delay::Create(delay));
  for (const engine::Vec2 jolt : kJolts) {
    steps.push_back(engine::MoveBy::Create(kShakeStep, jolt));
    // Undoes the jolt just made. The moves are relative, so the node needs no stored home position
    // and the sum of all steps is zero.
    steps.push_back(engine::MoveBy::Create(kShakeStep, {-jolt.x, -jolt.y}));
  }
  node->RunAction(engine::Sequence::Create(steps));
}

void effect_shakeScreen(float delay) {
  // With no running scene the null goes to effect_shakeNode, which ignores it.
  effect_shakeNode(engine::Director::instance().RunningScene(), delay);
}

engine::Animation* effect_cachedAnimation(const char* name, const std::string& prefix, int count, float delay) {
  auto& cache = engine::AnimationCache::instance();
  if (engine::Animation* made = cache.Find(name)) {
    return made;
  }
  std::vector<engine::Ref<engine::SpriteFrame>> frames;
  frames.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Frames that are not loaded are skipped and the rest keep their order. The first call that
    // finds a frame fixes the animation under this name, so load the whole set before it.
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().Find(prefix + std::to_string(i) + ".png")) {
      frames.emplace_back(frame);
    }
  }
  // Nothing is cached in this case, so a later call looks for the frames again.
  if (frames.empty()) {
    return nullptr;
  }
  auto animation = engine::Animation::Create(std::move(frames), delay);
  cache.Add(name, animation.get());
  return animation.get();
}

engine::Animation* effect_createExplosion() {
  return effect_cachedAnimation(kExplosionAnimation, "shot_effect_1_", kExplosionFrames, kExplosionDelay);
}

engine::Ref<engine::Node> effect_playExplosionOnce() {
  engine::Animation* animation = effect_createExplosion();
  if (animation == nullptr) {
    return nullptr;
  }
  // Taking the first frame is sound because effect_cachedAnimation makes no animation without
  // frames. The caller still has to add the sprite to a scene.
  auto sprite = engine::Sprite::CreateWithFrame(animation->Frames().front().get());
  sprite->RunAction(engine::Sequence::Create({engine::Animate::Create(animation), engine::RemoveNode::Create()}));
  return sprite;
}

}  // namespace Fish
