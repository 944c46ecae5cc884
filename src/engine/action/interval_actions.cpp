/*
 * Moves a node's properties over time: Create builds an action, StartWithTarget reads the node's
 * state as the starting point, and Update(t) writes the value for the fraction t, where 0 is the
 * start and 1 the end. StartWithTarget has to run before Update, since the blend uses what it
 * recorded. Relative actions compute from a distance, angle or factor and so can be reversed
 * without knowing a node; actions with a fixed goal overwrite the property at each step. Clones
 * and reversed copies are built from constructor arguments alone, so a copy carries no progress
 * and reads its own start when it is run.
 */
#include "engine/action/interval_actions.h"

#include <cmath>
#include <numbers>

#include "engine/widget/progress_timer.h"

namespace engine {
namespace {

// Blends in float, clamps to 0..255 and rounds: from 255 to 0 at t = 0.5 gives 127.5, stored as
// 128. Without the clamp, a t outside 0..1 could give 260, which would wrap to 4 in eight bits.
std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
  const float value = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
  return static_cast<std::uint8_t>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value))));
}

}  // namespace

Ref<MoveBy> MoveBy::Create(float duration, Vec2 delta) {
  return MakeRef<MoveBy>(duration, delta);
}

void MoveBy::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  // With both equal, the first Update finds no outside movement unless something moves the node in
  // between. The target must not be null here, while Update does check.
  start_ = previous_ = target->Position();
}

void MoveBy::Update(float t) {
  if (target_ == nullptr) {
    return;
  }
  // Whatever else moved the node since the last step is kept: that is what lets move-by actions add up.
  const Vec2 current = target_->Position();
  // Shifts the start by whatever others added. With a delta of 100 from 0, this action leaves the
  // node at 50 at t = 0.5; if another action pushes it to 60, start becomes 10 and t = 0.75 gives
  // 85 rather than 75.
  start_ += current - previous_;
  const Vec2 next = start_ + delta_ * t;
  target_->SetPosition(next);
  // Has to hold exactly what was written, or the next step would take this action's own movement
  // for someone else's.
  previous_ = next;
}

Ref<TimedAction> MoveBy::CloneFinite() const {
  return MakeRef<MoveBy>(duration_, delta_);
}
Ref<TimedAction> MoveBy::Reverse() const {
  return MakeRef<MoveBy>(duration_, -delta_);
}

Ref<MoveTo> MoveTo::Create(float duration, Vec2 end) {
  return MakeRef<MoveTo>(duration, end);
}

void MoveTo::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  start_ = target->Position();
}

void MoveTo::Update(float t) {
  if (target_ != nullptr) {
    // Computed from the recorded start alone, so movement by others since the last step is lost.
    target_->SetPosition(start_ + (end_ - start_) * t);
  }
}

Ref<TimedAction> MoveTo::CloneFinite() const {
  return MakeRef<MoveTo>(duration_, end_);
}

Ref<JumpBy> JumpBy::Create(float duration, Vec2 delta, float height, int jumps) {
  return MakeRef<JumpBy>(duration, delta, height, jumps);
}

void JumpBy::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  start_ = previous_ = target->Position();
}

void JumpBy::Update(float t) {
  if (target_ == nullptr) {
    return;
  }
  // The position within the current arc, 0 to 1. With 2 jumps, t = 0.25 gives 0.5, the top of the
  // first arc, and t = 0.75 the top of the second.
  const float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  // 4 * frac * (1 - frac) is a parabola that is 0 at both ends of an arc and 1 in the middle, so
  // the arc peaks at height_. From t = 1 on the arc is dropped, so that an overshooting t does not
  // begin another jump. The vertical share of the distance is added here, which is why only
  // delta_.x appears below.
  const float lift = (t >= 1 ? 0 : height_ * 4 * frac * (1 - frac)) + delta_.y * t;
  const Vec2 current = target_->Position();
  // The same correction as in MoveBy::Update, so jumps add up with other relative moves.
  start_ += current - previous_;
  const Vec2 next = start_ + Vec2(delta_.x * t, lift);
  target_->SetPosition(next);
  previous_ = next;
}

Ref<TimedAction> JumpBy::CloneFinite() const {
  return MakeRef<JumpBy>(duration_, delta_, height_, jumps_);
}

Ref<BezierTo> BezierTo::Create(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
  return MakeRef<BezierTo>(duration, control1, control2, end);
}

void BezierTo::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  start_ = target->Position();
}

void BezierTo::Update(float t) {
  if (target_ == nullptr) {
    return;
  }
  const float u = 1 - t;
  // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The control points are
  // positions in the same space as the end, not offsets from the start.
  const Vec2 p = start_ * (u * u * u) + control1_ * (3 * u * u * t) + control2_ * (3 * u * t * t) + end_ * (t * t * t);
  target_->SetPosition(p);
}

Ref<TimedAction> BezierTo::CloneFinite() const {
  return MakeRef<BezierTo>(duration_, control1_, control2_, end_);
}

Ref<RotateTo> RotateTo::Create(float duration, float degrees) {
  return MakeRef<RotateTo>(duration, degrees);
}

void RotateTo::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  start_ = target->Rotation();
  // Drops whole turns but keeps the sign: 370 becomes 10 and -370 becomes -10.
  start_ = start_ > 0 ? std::fmod(start_, 360.0f) : std::fmod(start_, -360.0f);
  delta_ = end_ - start_;
  // Goes the other way round when the plain difference is over half a turn. From 350 to 10 the
  // difference is -340, which becomes 20, so the node ends at 370, the same direction as 10. A
  // difference of exactly 180 is left as it is.
  if (delta_ > 180) {
    delta_ -= 360;
  }
  if (delta_ < -180) {
    delta_ += 360;
  }
}

void RotateTo::Update(float t) {
  if (target_ != nullptr) {
    target_->SetRotation(start_ + delta_ * t);
  }
}

Ref<TimedAction> RotateTo::CloneFinite() const {
  return MakeRef<RotateTo>(duration_, end_);
}

Ref<RotateBy> RotateBy::Create(float duration, float degrees) {
  return MakeRef<RotateBy>(duration, degrees);
}

void RotateBy::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  start_ = target->Rotation();
}

void RotateBy::Update(float t) {
  if (target_ != nullptr) {
    // Unlike MoveBy, this takes in no outside changes: two overlapping turns overwrite each other.
    target_->SetRotation(start_ + delta_ * t);
  }
}

Ref<TimedAction> RotateBy::CloneFinite() const {
  return MakeRef<RotateBy>(duration_, delta_);
}
Ref<TimedAction> RotateBy::Reverse() const {
  return MakeRef<RotateBy>(duration_, -delta_);
}

Ref<ScaleTo> ScaleTo::Create(float duration, float x, float y) {
  return MakeRef<ScaleTo>(duration, x, y);
}

void ScaleTo::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  startX_ = target->ScaleX();
  startY_ = target->ScaleY();
}

void ScaleTo::Update(float t) {
  if (target_ != nullptr) {
    target_->SetScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
  }
}

Ref<TimedAction> ScaleTo::CloneFinite() const {
  return MakeRef<ScaleTo>(duration_, endX_, endY_);
}

Ref<ScaleBy> ScaleBy::Create(float duration, float x, float y) {
  return MakeRef<ScaleBy>(duration, x, y);
}

void ScaleBy::StartWithTarget(Node* target) {
  ScaleTo::StartWithTarget(target);
  // The base call above must come first, as it fills in the start scale. The end is worked out
  // anew at each start: a factor of 1.5 takes a scale of 2 to 3, and a second run takes it to 4.5.
  // ScaleTo::Update then does the blending.
  endX_ = startX_ * byX_;
  endY_ = startY_ * byY_;
}

Ref<TimedAction> ScaleBy::CloneFinite() const {
  return MakeRef<ScaleBy>(duration_, byX_, byY_);
}
Ref<TimedAction> ScaleBy::Reverse() const {
  // The inverse factor undoes the scaling, 2 becoming 0.5. A factor of 0 has no inverse and stays
  // 0, which avoids a division by zero.
  return MakeRef<ScaleBy>(duration_, byX_ == 0 ? 0 : 1 / byX_, byY_ == 0 ? 0 : 1 / byY_);
}

Ref<FadeTo> FadeTo::Create(float duration, std::uint8_t opacity) {
  return MakeRef<FadeTo>(duration, opacity);
}

void FadeTo::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  start_ = target->Opacity();
}

void FadeTo::Update(float t) {
  if (target_ != nullptr) {
    target_->SetOpacity(Mix(start_, end_, t));
  }
}

Ref<TimedAction> FadeTo::CloneFinite() const {
  return MakeRef<FadeTo>(duration_, end_);
}

Ref<FadeIn> FadeIn::Create(float duration) {
  return MakeRef<FadeIn>(duration);
}

void FadeIn::StartWithTarget(Node* target) {
  FadeTo::StartWithTarget(target);
  // Replaces the opacity the base call has just recorded, so this must follow it. The node is made
  // transparent at once, so it does not show at its old opacity before the first Update.
  start_ = 0;
  target->SetOpacity(0);
}

Ref<TimedAction> FadeIn::CloneFinite() const {
  return MakeRef<FadeIn>(duration_);
}
Ref<TimedAction> FadeIn::Reverse() const {
  // Not an exact mirror: the fade-out begins at the node's opacity at that time, not at 255.
  return MakeRef<FadeOut>(duration_);
}

Ref<FadeOut> FadeOut::Create(float duration) {
  return MakeRef<FadeOut>(duration);
}
Ref<TimedAction> FadeOut::CloneFinite() const {
  return MakeRef<FadeOut>(duration_);
}
Ref<TimedAction> FadeOut::Reverse() const {
  return MakeRef<FadeIn>(duration_);
}

Ref<TintTo> TintTo::Create(float duration, Color3B color) {
  return MakeRef<TintTo>(duration, color);
}

void TintTo::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  start_ = target->Color();
}

void TintTo::Update(float t) {
  if (target_ != nullptr) {
    target_->SetColor({Mix(start_.r, end_.r, t), Mix(start_.g, end_.g, t), Mix(start_.b, end_.b, t)});
  }
}

Ref<TimedAction> TintTo::CloneFinite() const {
  return MakeRef<TintTo>(duration_, end_);
}

Ref<Blink> Blink::Create(float duration, int times) {
  return MakeRef<Blink>(duration, times);
}

void Blink::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  wasVisible_ = target->IsVisible();
}

void Blink::Update(float t) {
  // Zero or fewer blinks leave the node alone, which also keeps the division below from dividing
  // by zero.
  if (target_ == nullptr || times_ <= 0) {
    return;
  }
  // Puts the recorded visibility back at the end, so a node that began hidden ends hidden.
  if (t >= 1) {
    target_->SetVisible(wasVisible_);
    return;
  }
  const float slice = 1.0f / static_cast<float>(times_);
  // Each slice is one blink, hidden in its first half and shown in its second. With 2 blinks a
  // slice is 0.5: hidden up to t = 0.25, shown until 0.5, then the same again.
  target_->SetVisible(std::fmod(t, slice) > slice / 2);
}

// Stopping during a hidden half would leave the node invisible, so the recorded visibility is
// restored first, before the base class's Stop runs.
void Blink::Stop() {
  if (target_ != nullptr) {
    target_->SetVisible(wasVisible_);
  }
  IntervalAction::Stop();
}

Ref<TimedAction> Blink::CloneFinite() const {
  return MakeRef<Blink>(duration_, times_);
}

Ref<Delay> Delay::Create(float duration) {
  return MakeRef<Delay>(duration);
}
Ref<TimedAction> Delay::CloneFinite() const {
  return MakeRef<Delay>(duration_);
}
// Waiting has no direction, so the reverse is a wait of the same length.
Ref<TimedAction> Delay::Reverse() const {
  return MakeRef<Delay>(duration_);
}

Ref<OrbitTurn> OrbitTurn::Create(float duration, float startAngle, float deltaAngle) {
  return MakeRef<OrbitTurn>(duration, startAngle, deltaAngle);
}

void OrbitTurn::Update(float t) {
  if (target_ != nullptr) {
    // Both angles are given at construction, so no start is read from the node; at t = 0 it snaps
    // to the start angle.
    target_->SetOrbitAngle(startAngle_ + deltaAngle_ * t);
  }
}

Ref<TimedAction> OrbitTurn::CloneFinite() const {
  return MakeRef<OrbitTurn>(duration_, startAngle_, deltaAngle_);
}

Ref<ProgressFromTo> ProgressFromTo::Create(float duration, float from, float to) {
  return MakeRef<ProgressFromTo>(duration, from, to);
}

void ProgressFromTo::Update(float t) {
  // The cast gives null for a null target and for a node that is not a progress timer; either way
  // nothing happens.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
    timer->SetPercentage(from_ + (to_ - from_) * t);
  }
}

Ref<TimedAction> ProgressFromTo::CloneFinite() const {
  return MakeRef<ProgressFromTo>(duration_, from_, to_);
}
Ref<TimedAction> ProgressFromTo::Reverse() const {
  return MakeRef<ProgressFromTo>(duration_, to_, from_);
}

Ref<ProgressTo> ProgressTo::Create(float duration, float to) {
  return MakeRef<ProgressTo>(duration, to);
}

void ProgressTo::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  // On another kind of node from_ keeps its old value, which is not used because Update makes the
  // same check.
  if (auto* timer = dynamic_cast<ProgressTimer*>(target)) {
    from_ = timer->Percentage();
  }
}

void ProgressTo::Update(float t) {
  if (auto* timer = dynamic_cast<ProgressTimer*>(target_)) {
    timer->SetPercentage(from_ + (to_ - from_) * t);
  }
}

Ref<TimedAction> ProgressTo::CloneFinite() const {
  return MakeRef<ProgressTo>(duration_, to_);
}

}  // namespace engine
