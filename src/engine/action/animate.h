// A frame animation played on a sprite, optionally showing the sprite's first frame again at the end.
#pragma once

#include "engine/action/action.h"
#include "engine/render/animation.h"

namespace engine {

class Animate : public IntervalAction {
 public:
  // Null when the animation is null or has no frames.
  static Ref<Animate> Create(Animation* animation);
  explicit Animate(Animation* animation);

  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  void Stop() override;
  Ref<TimedAction> CloneFinite() const override;
  // The frames backwards.
  Ref<TimedAction> Reverse() const override;
  Animation* GetAnimation() const { return animation_.get(); }

 private:
  Ref<Animation> animation_;
  Ref<SpriteFrame> original_;
  int shown_ = -1;
};

}  // namespace engine
