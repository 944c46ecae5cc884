// Actions over time on one property: move, rotate, scale, fade, tint, jump, Bezier, blink, delay, orbit, progress.
#pragma once

#include <cstdint>

#include "engine/action/action.h"

namespace engine {

// Moves by a distance. Overlapping move-by actions add up: each applies its own share on top of the others'.
class MoveBy : public IntervalAction {
 public:
  static Ref<MoveBy> Create(float duration, Vec2 delta);
  MoveBy(float duration, Vec2 delta) : IntervalAction(duration), delta_(delta) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;

 protected:
  Vec2 delta_;
  Vec2 start_;
  Vec2 previous_;
};

// Moves to a point. Overlapping move-to actions do not add up: the one started last ends at its target.
class MoveTo : public IntervalAction {
 public:
  static Ref<MoveTo> Create(float duration, Vec2 end);
  MoveTo(float duration, Vec2 end) : IntervalAction(duration), end_(end) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  Vec2 end_;
  Vec2 start_;
};

// Jumps by a distance in a number of arcs of a height; a zero distance jumps in place.
class JumpBy : public IntervalAction {
 public:
  static Ref<JumpBy> Create(float duration, Vec2 delta, float height, int jumps);
  JumpBy(float duration, Vec2 delta, float height, int jumps)
      : IntervalAction(duration), delta_(delta), height_(height), jumps_(jumps) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  Vec2 delta_;
  float height_;
  int jumps_;
  Vec2 start_;
  Vec2 previous_;
};

// Follows a cubic Bezier curve from where the node stands to an end point.
class BezierTo : public IntervalAction {
 public:
  static Ref<BezierTo> Create(float duration, Vec2 control1, Vec2 control2, Vec2 end);
  BezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end)
      : IntervalAction(duration), control1_(control1), control2_(control2), end_(end) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  Vec2 control1_, control2_, end_, start_;
};

// Turns to an angle the short way round.
class RotateTo : public IntervalAction {
 public:
  static Ref<RotateTo> Create(float duration, float degrees);
  RotateTo(float duration, float degrees) : IntervalAction(duration), end_(degrees) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  float end_;
  float start_ = 0;
  float delta_ = 0;
};

// Turns by an angle (clockwise for positive degrees); the rotation is not wrapped.
class RotateBy : public IntervalAction {
 public:
  static Ref<RotateBy> Create(float duration, float degrees);
  RotateBy(float duration, float degrees) : IntervalAction(duration), delta_(degrees) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;

 private:
  float delta_;
  float start_ = 0;
};

class ScaleTo : public IntervalAction {
 public:
  static Ref<ScaleTo> Create(float duration, float scale) { return Create(duration, scale, scale); }
  static Ref<ScaleTo> Create(float duration, float x, float y);
  ScaleTo(float duration, float x, float y) : IntervalAction(duration), endX_(x), endY_(y) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 protected:
  float endX_, endY_;
  float startX_ = 1, startY_ = 1;
};

// Scales by a factor of the scale at start.
class ScaleBy : public ScaleTo {
 public:
  static Ref<ScaleBy> Create(float duration, float scale) { return Create(duration, scale, scale); }
  static Ref<ScaleBy> Create(float duration, float x, float y);
  ScaleBy(float duration, float x, float y) : ScaleTo(duration, x, y), byX_(x), byY_(y) {}
  void StartWithTarget(Node* target) override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;

 private:
  float byX_, byY_;
};

// Fades to an opacity from the current one.
class FadeTo : public IntervalAction {
 public:
  static Ref<FadeTo> Create(float duration, std::uint8_t opacity);
  FadeTo(float duration, std::uint8_t opacity) : IntervalAction(duration), end_(opacity) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 protected:
  std::uint8_t end_;
  std::uint8_t start_ = 255;
};

// Fades in from opacity 0, whatever the opacity was.
class FadeIn : public FadeTo {
 public:
  static Ref<FadeIn> Create(float duration);
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
  void StartWithTarget(Node* target) override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;
};

class FadeOut : public FadeTo {
 public:
  static Ref<FadeOut> Create(float duration);
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;
};

class TintTo : public IntervalAction {
 public:
  static Ref<TintTo> Create(float duration, Color3B color);
  TintTo(float duration, Color3B color) : IntervalAction(duration), end_(color) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  Color3B end_;
  Color3B start_;
};

// Hides and shows the node a number of times, leaving its visibility as it was.
class Blink : public IntervalAction {
 public:
  static Ref<Blink> Create(float duration, int times);
  Blink(float duration, int times) : IntervalAction(duration), times_(times) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  void Stop() override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  int times_;
  bool wasVisible_ = true;
};

class Delay : public IntervalAction {
 public:
  static Ref<Delay> Create(float duration);
  explicit Delay(float duration) : IntervalAction(duration) {}
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;
};

// Turns the node about its vertical axis as an orbiting camera sees it, from one angle by another (degrees).
class OrbitTurn : public IntervalAction {
 public:
  static Ref<OrbitTurn> Create(float duration, float startAngle, float deltaAngle);
  OrbitTurn(float duration, float startAngle, float deltaAngle)
      : IntervalAction(duration), startAngle_(startAngle), deltaAngle_(deltaAngle) {}
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  float startAngle_, deltaAngle_;
};

// Runs a progress timer's percentage from one value to another.
class ProgressFromTo : public IntervalAction {
 public:
  static Ref<ProgressFromTo> Create(float duration, float from, float to);
  ProgressFromTo(float duration, float from, float to) : IntervalAction(duration), from_(from), to_(to) {}
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;

 private:
  float from_, to_;
};

// Runs a progress timer's percentage from the current value to another.
class ProgressTo : public IntervalAction {
 public:
  static Ref<ProgressTo> Create(float duration, float to);
  ProgressTo(float duration, float to) : IntervalAction(duration), to_(to) {}
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  float to_;
  float from_ = 0;
};

}  // namespace engine
