/*
 * Bends the progress of an inner action: the ease keeps time over the same duration, and its
 * Update sends Apply's result to the inner Update, so the inner action's own clock is not used.
 * The factories differ only in the curve and the number that goes with it, and they answer null
 * for a null action.
 */
#include "engine/action/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

Ref<Ease> Make(IntervalAction* action, Ease::Curve curve, float parameter) {
  return action == nullptr ? nullptr : MakeRef<Ease>(action, curve, parameter);
}

constexpr float kBackOvershoot = 1.70158f;

}  // namespace

Ref<Ease> Ease::In(IntervalAction* action, float rate) {
  return Make(action, Curve::kIn, rate);
}
Ref<Ease> Ease::Out(IntervalAction* action, float rate) {
  return Make(action, Curve::kOut, rate);
}
Ref<Ease> Ease::InOut(IntervalAction* action, float rate) {
  return Make(action, Curve::kInOut, rate);
}
Ref<Ease> Ease::ExponentialOut(IntervalAction* action) {
  return Make(action, Curve::kExponentialOut, 0);
}
Ref<Ease> Ease::BackIn(IntervalAction* action) {
  return Make(action, Curve::kBackIn, 0);
}
Ref<Ease> Ease::BackOut(IntervalAction* action) {
  return Make(action, Curve::kBackOut, 0);
}
Ref<Ease> Ease::BackInOut(IntervalAction* action) {
  return Make(action, Curve::kBackInOut, 0);
}
Ref<Ease> Ease::ElasticOut(IntervalAction* action, float period) {
  return Make(action, Curve::kElasticOut, period);
}

Ease::Ease(IntervalAction* action, Curve curve, float parameter)
    : IntervalAction(action->Duration()), inner_(action), curve_(curve), parameter_(parameter) {}

void Ease::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void Ease::Update(float t) {
  Ref<Ease> keep(this);
  inner_->Update(Apply(curve_, parameter_, t));
}

void Ease::Stop() {
  inner_->Stop();
  IntervalAction::Stop();
}

Ref<TimedAction> Ease::CloneFinite() const {
  auto inner = inner_->CloneFinite();
  return MakeRef<Ease>(static_cast<IntervalAction*>(inner.get()), curve_, parameter_);
}

Ref<TimedAction> Ease::Reverse() const {
  auto inner = inner_->Reverse();
  if (!inner) {
    return nullptr;
  }
  // Played backwards, a start curve becomes an end curve, so the in and out pairs swap; the rest
  // keep their curve.
  Curve mirrored = curve_;
  switch (curve_) {
    case Curve::kIn:
      mirrored = Curve::kOut;
      break;
    case Curve::kOut:
      mirrored = Curve::kIn;
      break;
    case Curve::kBackIn:
      mirrored = Curve::kBackOut;
      break;
    case Curve::kBackOut:
      mirrored = Curve::kBackIn;
      break;
    default:
      break;
  }
  return MakeRef<Ease>(static_cast<IntervalAction*>(inner.get()), mirrored, parameter_);
}

float Ease::Apply(Curve curve, float parameter, float t) {
  switch (curve) {
    case Curve::kIn:
      return std::pow(t, parameter);
    case Curve::kOut:
      return std::pow(t, 1 / parameter);
    case Curve::kInOut: {
      const float doubled = t * 2;
      // Two halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
      return doubled < 1 ? 0.5f * std::pow(doubled, parameter) : 1 - 0.5f * std::pow(2 - doubled, parameter);
    }
    case Curve::kExponentialOut:
      // The formula reaches only about 0.999 at t = 1, so the end is set to 1 outright.
      return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Curve::kBackIn:
      // Dips below 0 first, to about -0.088 at t = 0.5, so the inner action gets progress outside
      // 0 to 1.
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Curve::kBackOut: {
      const float u = t - 1;
      return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    case Curve::kBackInOut: {
      const float overshoot = kBackOvershoot * 1.525f;
      float u = t * 2;
      if (u < 1) {
        return u * u * ((overshoot + 1) * u - overshoot) / 2;
      }
      u -= 2;
      return u * u * ((overshoot + 1) * u + overshoot) / 2 + 1;
    }
    case Curve::kElasticOut: {
      if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
      }
      // A shift of a quarter period starts the sine at -1, and so the curve at 0. With period 0.3
      // it first reaches 1 at t = 0.075 and swings to about 1.35 at 0.15.
      const float shift = parameter / 4;
      return std::pow(2.0f, -10 * t) * std::sin((t - shift) * std::numbers::pi_v<float> * 2 / parameter) + 1;
    }
  }
  return t;
}

}  // namespace engine
