// The action base classes: an action changes a node over time, stepped by the action manager each frame.
#pragma once

#include "engine/scene/node.h"
#include "engine/scene/ref.h"

namespace engine {

class Action : public Object {
 public:
  static constexpr int kNoTag = -1;

  virtual void StartWithTarget(Node* target);
  // Ends the action early or at its end; the target is forgotten.
  virtual void Stop();
  // Advances by dt seconds.
  virtual void Step(float dt) = 0;
  // Sets the state for progress t (0 to 1; easings may overshoot).
  virtual void Update(float t) {}
  virtual bool IsDone() const = 0;
  // A fresh copy that has not started.
  virtual Ref<Action> Clone() const = 0;

  Node* Target() const { return target_; }
  void SetTag(int tag) { tag_ = tag; }
  int Tag() const { return tag_; }

 protected:
  Node* target_ = nullptr;

 private:
  int tag_ = kNoTag;
};

// An action with a known duration, which may be reversed.
class TimedAction : public Action {
 public:
  float Duration() const { return duration_; }
  void SetDuration(float duration) { duration_ = duration; }
  // The action played backwards, or null when it has no reverse.
  virtual Ref<TimedAction> Reverse() const { return nullptr; }
  Ref<Action> Clone() const override { return CloneFinite(); }
  virtual Ref<TimedAction> CloneFinite() const = 0;

 protected:
  float duration_ = 0;
};

// An action spread over its duration; subclass it and override Update(t) for a custom effect (a shake).
class IntervalAction : public TimedAction {
 public:
  explicit IntervalAction(float duration = 0) { duration_ = duration; }
  void StartWithTarget(Node* target) override;
  void Step(float dt) override;
  bool IsDone() const override { return elapsed_ >= duration_; }
  float Elapsed() const { return elapsed_; }
  Ref<TimedAction> CloneFinite() const override { return nullptr; }

 private:
  float elapsed_ = 0;
};

// An action that happens at once.
class InstantAction : public TimedAction {
 public:
  void StartWithTarget(Node* target) override;
  void Step(float dt) override;
  bool IsDone() const override { return done_; }

 private:
  bool done_ = false;
};

}  // namespace engine
