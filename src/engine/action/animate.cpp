/*
 * Turns progress into a frame index and shows that frame on the sprite. StartWithTarget remembers
 * the frame on display so that Stop can put it back if the animation asks for that; a target that
 * is not a sprite is left alone.
 */
#include "engine/action/animate.h"

#include <algorithm>

#include "engine/widget/sprite.h"

namespace engine {

Ref<Animate> Animate::Create(Animation* animation) {
  if (animation == nullptr || animation->Frames().empty()) {
    return nullptr;
  }
  return MakeRef<Animate>(animation);
}

Animate::Animate(Animation* animation) : IntervalAction(animation->Duration()), animation_(animation) {}

void Animate::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  shown_ = -1;
  auto* sprite = dynamic_cast<Sprite*>(target);
  original_ = sprite != nullptr ? sprite->DisplayFrame() : nullptr;
}

void Animate::Update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  if (sprite == nullptr) {
    return;
  }
  const auto& frames = animation_->Frames();
  const auto count = static_cast<int>(frames.size());
  const auto loops = static_cast<float>(animation_->Loops());
  // Within the current loop; the very end shows the last frame.
  float within = t * loops;
  // Keeps the fraction of the current loop: with 2 loops of 4 frames, t = 0.625 gives 1.25, then
  // 0.25 and index 1. At t = 1 the fraction would be 0, the first frame, so it is set to 1 and the
  // min below picks the last.
  within = t >= 1 ? 1 : within - static_cast<float>(static_cast<int>(within));
  const int index = std::min(count - 1, static_cast<int>(within * static_cast<float>(count)));
  if (index != shown_) {
    shown_ = index;
    sprite->SetSpriteFrame(frames[index].get());
  }
}

void Animate::Stop() {
  if (animation_->RestoreOriginalFrame() && original_) {
    if (auto* sprite = dynamic_cast<Sprite*>(target_)) {
      sprite->SetSpriteFrame(original_.get());
    }
  }
  // Comes last because it clears target_, which the restore above needs.
  IntervalAction::Stop();
}

Ref<TimedAction> Animate::CloneFinite() const {
  return MakeRef<Animate>(animation_->Copy().get());
}

Ref<TimedAction> Animate::Reverse() const {
  std::vector<Ref<SpriteFrame>> frames(animation_->Frames().rbegin(), animation_->Frames().rend());
  auto reversed = Animation::Create(std::move(frames), animation_->DelayPerFrame(), animation_->Loops());
  reversed->SetRestoreOriginalFrame(animation_->RestoreOriginalFrame());
  return MakeRef<Animate>(reversed.get());
}

}  // namespace engine
