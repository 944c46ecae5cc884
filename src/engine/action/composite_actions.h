// Actions made of actions: sequence, parallel, repeat n times, repeat for ever, and a speed wrapper.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/action/action.h"

namespace engine {

// Runs actions one after another. Every one of them runs to its end, however large the frame: no call is skipped.
class Sequence : public IntervalAction {
 public:
  // Null entries are left out.
  static Ref<Sequence> Create(std::initializer_list<Ref<TimedAction>> actions);
  static Ref<Sequence> Create(const std::vector<Ref<TimedAction>>& actions);
  explicit Sequence(const std::vector<Ref<TimedAction>>& actions);
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  void Stop() override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;

 private:
  std::vector<Ref<TimedAction>> actions_;
  std::vector<float> starts_;
  std::size_t current_ = 0;
  bool childStarted_ = false;
};

// Runs actions side by side; it lasts as long as the longest.
class Parallel : public IntervalAction {
 public:
  static Ref<Parallel> Create(std::initializer_list<Ref<TimedAction>> actions);
  explicit Parallel(const std::vector<Ref<TimedAction>>& actions);
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  void Stop() override;
  Ref<TimedAction> CloneFinite() const override;
  Ref<TimedAction> Reverse() const override;

 private:
  std::vector<Ref<TimedAction>> actions_;
  std::vector<bool> finished_;
};

// Runs an action a number of times.
class Repeat : public IntervalAction {
 public:
  static Ref<Repeat> Create(TimedAction* action, unsigned times);
  Repeat(TimedAction* action, unsigned times);
  void StartWithTarget(Node* target) override;
  void Update(float t) override;
  void Stop() override;
  Ref<TimedAction> CloneFinite() const override;

 private:
  Ref<TimedAction> inner_;
  unsigned times_;
  unsigned done_ = 0;
  bool innerStarted_ = false;
};

// Runs an action again and again until stopped.
class RepeatForever : public IntervalAction {
 public:
  static Ref<RepeatForever> Create(IntervalAction* action);
  explicit RepeatForever(IntervalAction* action) : inner_(action) {}
  void StartWithTarget(Node* target) override;
  void Step(float dt) override;
  void Stop() override;
  bool IsDone() const override { return false; }
  Ref<TimedAction> CloneFinite() const override;

 private:
  Ref<IntervalAction> inner_;
};

// Runs an action faster or slower; the speed can be read and changed while it runs.
class Speed : public Action {
 public:
  static Ref<Speed> Create(Action* action, float speed);
  Speed(Action* action, float speed) : inner_(action), speed_(speed) {}
  void StartWithTarget(Node* target) override;
  void Step(float dt) override;
  void Stop() override;
  bool IsDone() const override { return inner_->IsDone(); }
  Ref<Action> Clone() const override;
  float GetSpeed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  Action* Inner() const { return inner_.get(); }

 private:
  Ref<Action> inner_;
  float speed_;
};

}  // namespace engine
