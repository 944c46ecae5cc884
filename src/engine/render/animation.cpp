/*
 * Builds frame animations and keeps named ones in a table shared by the whole program. The table
 * holds a reference to each entry, while Find lends a plain pointer that the caller must hold
 * itself if the entry may be removed or replaced.
 */
#include "engine/render/animation.h"

namespace engine {

Ref<Animation> Animation::Create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame, unsigned loops) {
  return MakeRef<Animation>(std::move(frames), delayPerFrame, loops);
}

void Animation::AddFrame(SpriteFrame* frame) {
  if (frame != nullptr) {
    frames_.emplace_back(frame);
  }
}

Ref<Animation> Animation::Copy() const {
  // The new list shares the same SpriteFrame objects; adding frames to one animation leaves the
  // other alone.
  auto copy = Create(frames_, delay_, loops_);
  copy->restore_ = restore_;
  return copy;
}

AnimationCache& AnimationCache::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static AnimationCache& cache = *new AnimationCache;
  return cache;
}

void AnimationCache::Add(std::string name, Animation* animation) {
  if (animation != nullptr) {
    // An animation already under this name is replaced.
    animations_[std::move(name)] = animation;
  }
}

void AnimationCache::Remove(std::string_view name) {
  const auto found = animations_.find(name);
  if (found != animations_.end()) {
    animations_.erase(found);
  }
}

Animation* AnimationCache::Find(std::string_view name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second.get();
}

}  // namespace engine
