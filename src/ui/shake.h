// An action that jumps its target to a new random offset around where it stood, every frame, for a while.
#pragma once

#include "engine/action/action.h"

namespace ui {

class CShake : public engine::IntervalAction {
 public:
  static engine::Ref<CShake> create(float duration, float maxX, float maxY);
  static engine::Ref<CShake> create(float duration, float max) { return create(duration, max, max); }

  CShake(float duration, float maxX, float maxY) : engine::IntervalAction(duration), maxX_(maxX), maxY_(maxY) {}
  void StartWithTarget(engine::Node* target) override;
  void Update(float t) override;
  // Puts the target back where it stood.
  void Stop() override;
  engine::Ref<engine::TimedAction> CloneFinite() const override;

 private:
  engine::Vec2 start_;
  float maxX_;
  float maxY_;
};

}  // namespace ui
