// Easings: an interval action played on a curved time line.
#pragma once

#include "engine/action/action.h"

namespace engine {

class Ease : public IntervalAction {
 public:
  enum class Curve { kIn, kOut, kInOut, kExponentialOut, kBackIn, kBackOut, kBackInOut, kElasticOut };

  // Rate easings: t to the power rate.
  static Ref<Ease> In(IntervalAction* action, float rate);
  static Ref<Ease> Out(IntervalAction* action, float rate);
  static Ref<Ease> InOut(IntervalAction* action, float rate);
  static Ref<Ease> ExponentialOut(IntervalAction* action);
  static Ref<Ease> BackIn(IntervalAction* action);
  static Ref<Ease> BackOut(IntervalAction* action);
  static Ref<Ease> BackInOut(IntervalAction* action);
  static Ref<Ease> ElasticOut(IntervalAction* action, float period = 0.3f);

  Ease(IntervalAction* action, Curve curve, float parameter);
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  void Stop() override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;
  // The curve itself, for progress t in [0, 1].
  static float Apply(Curve curve, float parameter, float t);

 private:
  Ref<IntervalAction> inner_;
  Curve curve_;
  float parameter_;
};

}  // namespace engine
