// Easings: an interval action played on a curved time line.
#pragma once

#include "engine/action/action.h"

namespace engine {

class Ease : public ActionInterval {
 public:
  enum class Curve { kIn, kOut, kInOut, kExponentialOut, kBackIn, kBackOut, kBackInOut, kElasticOut };

  // Rate easings: t to the power rate.
  static Ref<Ease> In(ActionInterval* action, float rate);
  static Ref<Ease> Out(ActionInterval* action, float rate);
  static Ref<Ease> InOut(ActionInterval* action, float rate);
  static Ref<Ease> ExponentialOut(ActionInterval* action);
  static Ref<Ease> BackIn(ActionInterval* action);
  static Ref<Ease> BackOut(ActionInterval* action);
  static Ref<Ease> BackInOut(ActionInterval* action);
  static Ref<Ease> ElasticOut(ActionInterval* action, float period = 0.3f);

  Ease(ActionInterval* action, Curve curve, float parameter);
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  void Stop() override;
  Ref<FiniteTimeAction> CloneFinite() const override;
  Ref<FiniteTimeAction> Reverse() const override;
  // The curve itself, for progress t in [0, 1].
  static float Apply(Curve curve, float parameter, float t);

 private:
  Ref<ActionInterval> inner_;
  Curve curve_;
  float parameter_;
};

}  // namespace engine
