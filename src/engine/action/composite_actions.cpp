/*
 * Drives child actions on one shared target. Sequence, Parallel and Repeat turn their own progress
 * into seconds or rounds and pass it to the children through Update, so a child's own elapsed time
 * plays no part; RepeatForever and Speed pass time on through Step instead. A callback in a child
 * may stop the whole, which sets target_ to null, so the loops test target_ again before they go
 * on.
 */
#include "engine/action/composite_actions.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Ref<TimedAction>> WithoutNulls(const std::vector<Ref<TimedAction>>& actions) {
  std::vector<Ref<TimedAction>> kept;
  for (const auto& action : actions) {
    if (action) {
      kept.push_back(action);
    }
  }
  return kept;
}

std::vector<Ref<TimedAction>> Clones(const std::vector<Ref<TimedAction>>& actions) {
  std::vector<Ref<TimedAction>> copies;
  copies.reserve(actions.size());
  for (const auto& action : actions) {
    copies.push_back(action->CloneFinite());
  }
  return copies;
}

}  // namespace

Ref<Sequence> Sequence::Create(std::initializer_list<Ref<TimedAction>> actions) {
  return MakeRef<Sequence>(std::vector<Ref<TimedAction>>(actions));
}

Ref<Sequence> Sequence::Create(const std::vector<Ref<TimedAction>>& actions) {
  return MakeRef<Sequence>(actions);
}

// The starts are the seconds at which the children begin: lengths 1, 0 and 2 give starts 0, 1 and
// 1 and a duration of 3.
Sequence::Sequence(const std::vector<Ref<TimedAction>>& actions) : actions_(WithoutNulls(actions)) {
  float total = 0;
  for (const auto& action : actions_) {
    starts_.push_back(total);
    total += action->Duration();
  }
  duration_ = total;
}

void Sequence::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  current_ = 0;
  childStarted_ = false;
}

void Sequence::Update(float t) {
  const float now = t * duration_;
  // One call may finish several children: with lengths 1, 1 and 2, t = 0.75 is second 3, so the
  // first two end and the third gets (3 - 2) / 2 = 0.5.
  while (target_ != nullptr && current_ < actions_.size()) {
    TimedAction& action = *actions_[current_];
    if (!childStarted_) {
      childStarted_ = true;
      action.StartWithTarget(target_);
    }
    const float begin = starts_[current_];
    const float length = action.Duration();
    // At t >= 1 the children left are finished whatever rounding did to the sums.
    if (t >= 1 || now >= begin + length) {
      // Kept alive through the call: a callback may stop this sequence and drop it.
      Ref<Sequence> keep(this);
      action.Update(1);
      action.Stop();
      ++current_;
      childStarted_ = false;
      continue;
    }
    action.Update(length > 0 ? (now - begin) / length : 1);
    break;
  }
}

void Sequence::Stop() {
  // Only the child in progress needs stopping; earlier ones were stopped as they ended and later
  // ones have not started.
  if (childStarted_ && current_ < actions_.size()) {
    childStarted_ = false;
    actions_[current_]->Stop();
  }
  IntervalAction::Stop();
}

Ref<TimedAction> Sequence::CloneFinite() const {
  return MakeRef<Sequence>(Clones(actions_));
}

Ref<TimedAction> Sequence::Reverse() const {
  std::vector<Ref<TimedAction>> reversed;
  for (auto it = actions_.rbegin(); it != actions_.rend(); ++it) {
    // A child without a reverse gives null, which the constructor leaves out, so its time goes
    // too.
    reversed.push_back((*it)->Reverse());
  }
  return MakeRef<Sequence>(reversed);
}

Ref<Parallel> Parallel::Create(std::initializer_list<Ref<TimedAction>> actions) {
  return MakeRef<Parallel>(std::vector<Ref<TimedAction>>(actions));
}

Parallel::Parallel(const std::vector<Ref<TimedAction>>& actions) : actions_(WithoutNulls(actions)) {
  for (const auto& action : actions_) {
    duration_ = std::max(duration_, action->Duration());
  }
}

void Parallel::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (const auto& action : actions_) {
    action->StartWithTarget(target);
  }
}

void Parallel::Update(float t) {
  Ref<Parallel> keep(this);
  const float now = t * duration_;
  for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
    if (finished_[i]) {
      continue;
    }
    const float length = actions_[i]->Duration();
    // A short child reaches its end early: with lengths 1 and 3, t = 0.5 is second 1.5, which ends
    // the first and puts the second halfway.
    const float local = (length <= 0 || t >= 1) ? 1 : std::min(1.0f, now / length);
    actions_[i]->Update(local);
    if (local >= 1) {
      // Marked before the call, so a Stop of the whole from within does not stop this child again.
      finished_[i] = true;
      actions_[i]->Stop();
    }
  }
}

void Parallel::Stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // Before the first start finished_ is empty, and the size test then leaves the children alone.
    if (i < finished_.size() && !finished_[i]) {
      finished_[i] = true;
      actions_[i]->Stop();
    }
  }
  IntervalAction::Stop();
}

Ref<TimedAction> Parallel::CloneFinite() const {
  return MakeRef<Parallel>(Clones(actions_));
}

Ref<TimedAction> Parallel::Reverse() const {
  std::vector<Ref<TimedAction>> reversed;
  for (const auto& action : actions_) {
    reversed.push_back(action->Reverse());
  }
  return MakeRef<Parallel>(reversed);
}

Ref<Repeat> Repeat::Create(TimedAction* action, unsigned times) {
  return action == nullptr ? nullptr : MakeRef<Repeat>(action, times);
}

Repeat::Repeat(TimedAction* action, unsigned times) : inner_(action), times_(times) {
  duration_ = action->Duration() * static_cast<float>(times);
}

void Repeat::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  done_ = 0;
  innerStarted_ = false;
}

void Repeat::Update(float t) {
  Ref<Repeat> keep(this);
  // Progress counted in rounds: of 3 rounds, t = 0.5 gives 1.5, so one round ends and the next
  // stands at 0.5. With times_ at 0 nothing runs.
  const float total = t * static_cast<float>(times_);
  while (target_ != nullptr && done_ < times_) {
    if (!innerStarted_) {
      innerStarted_ = true;
      inner_->StartWithTarget(target_);
    }
    if (t >= 1 || total >= static_cast<float>(done_ + 1)) {
      inner_->Update(1);
      inner_->Stop();
      innerStarted_ = false;
      ++done_;
      continue;
    }
    inner_->Update(total - static_cast<float>(done_));
    break;
  }
}

void Repeat::Stop() {
  if (innerStarted_) {
    innerStarted_ = false;
    inner_->Stop();
  }
  IntervalAction::Stop();
}

Ref<TimedAction> Repeat::CloneFinite() const {
  return MakeRef<Repeat>(inner_->CloneFinite().get(), times_);
}

Ref<RepeatForever> RepeatForever::Create(IntervalAction* action) {
  return action == nullptr ? nullptr : MakeRef<RepeatForever>(action);
}

void RepeatForever::StartWithTarget(Node* target) {
  IntervalAction::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void RepeatForever::Step(float dt) {
  Ref<RepeatForever> keep(this);
  inner_->Step(dt);
  // A large frame runs several rounds, each to its end; a round of no length runs once a frame.
  for (int rounds = 0; target_ != nullptr && inner_->IsDone() && rounds < 1000; ++rounds) {
    // Read before the restart sets the elapsed time to 0. A round of 1 second that stands at 0.9
    // and gets 0.3 leaves 0.2, and the next round starts with it, so the beat does not drift.
    const float over = inner_->Elapsed() - inner_->Duration();
    inner_->Stop();
    if (target_ == nullptr) {
      break;
    }
    inner_->StartWithTarget(target_);
    if (over <= 0 || inner_->Duration() <= 0) {
      break;
    }
    inner_->Step(over);
  }
}

void RepeatForever::Stop() {
  inner_->Stop();
  IntervalAction::Stop();
}

Ref<TimedAction> RepeatForever::CloneFinite() const {
  return MakeRef<RepeatForever>(static_cast<IntervalAction*>(inner_->CloneFinite().get()));
}

Ref<Speed> Speed::Create(Action* action, float speed) {
  return action == nullptr ? nullptr : MakeRef<Speed>(action, speed);
}

void Speed::StartWithTarget(Node* target) {
  Action::StartWithTarget(target);
  inner_->StartWithTarget(target);
}

void Speed::Step(float dt) {
  // Only the time is scaled: at speed 2 a frame of 0.1 gives the inner action 0.2, and at 0 it
  // stands still.
  inner_->Step(dt * speed_);
}

void Speed::Stop() {
  inner_->Stop();
  Action::Stop();
}

Ref<Action> Speed::Clone() const {
  return MakeRef<Speed>(inner_->Clone().get(), speed_);
}

}  // namespace engine
