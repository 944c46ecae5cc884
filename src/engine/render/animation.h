// A frame animation: sprite frames shown one after another, and the cache of named animations.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_frame.h"

namespace engine {

class Animation : public Object {
 public:
  // loops 0 is treated as 1.
  static Ref<Animation> Create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame, unsigned loops = 1);
  Animation(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame, unsigned loops)
      : frames_(std::move(frames)), delay_(delayPerFrame), loops_(loops == 0 ? 1 : loops) {}

  void AddFrame(SpriteFrame* frame);
  const std::vector<Ref<SpriteFrame>>& Frames() const { return frames_; }
  float DelayPerFrame() const { return delay_; }
  unsigned Loops() const { return loops_; }
  void SetLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
  // Whether the sprite shows its original frame again when the animation ends.
  void SetRestoreOriginalFrame(bool restore) { restore_ = restore; }
  bool RestoreOriginalFrame() const { return restore_; }
  float Duration() const { return delay_ * static_cast<float>(frames_.size() * loops_); }
  Ref<Animation> Copy() const;

 private:
  std::vector<Ref<SpriteFrame>> frames_;
  float delay_;
  unsigned loops_;
  bool restore_ = false;
};

class AnimationCache {
 public:
  static AnimationCache& instance();
  void Add(std::string name, Animation* animation);
  void Remove(std::string_view name);
  Animation* Find(std::string_view name) const;

 private:
  std::map<std::string, Ref<Animation>, std::less<>> animations_;
};

}  // namespace engine
