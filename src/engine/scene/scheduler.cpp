/*
 * Keeps timers in two lists: timers_, which Update walks, and added_, which takes what callbacks
 * schedule during that walk. Removal only marks a timer and drops its callback, so the walk never
 * sees the list shift; the end of Update erases marked timers and moves added_ over. Targets are
 * raw pointers, so a node's timers must be unscheduled before it dies.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

Scheduler::Timer* Scheduler::Find(const Node* target, std::string_view key) const {
  for (const auto* list : {&timers_, &added_}) {
    for (const auto& timer : *list) {
      if (!timer->removed && timer->target == target && timer->key == key) {
        return timer.get();
      }
    }
  }
  return nullptr;
}

void Scheduler::Schedule(Node* target, std::string key, Callback callback, float interval, unsigned repeat,
                         float delay) {
  if (Timer* timer = Find(target, key)) {
    timer->callback = std::move(callback);
    timer->interval = interval;
    timer->repeat = repeat;
    timer->delay = delay;
    timer->elapsed = 0;
    timer->fired = false;
    timer->timesFired = 0;
    return;
  }
  auto timer = std::make_unique<Timer>();
  timer->target = target;
  timer->key = std::move(key);
  timer->callback = std::move(callback);
  timer->interval = interval;
  timer->repeat = repeat;
  timer->delay = delay;
  (updating_ ? added_ : timers_).push_back(std::move(timer));
}

void Scheduler::Unschedule(const Node* target, std::string_view key) {
  if (Timer* timer = Find(target, key)) {
    timer->removed = true;
    timer->callback = nullptr;
  }
}

bool Scheduler::IsScheduled(const Node* target, std::string_view key) const {
  return Find(target, key) != nullptr;
}

void Scheduler::UnscheduleAll(const Node* target) {
  for (auto* list : {&timers_, &added_}) {
    for (auto& timer : *list) {
      if (timer->target == target && !timer->removed) {
        timer->removed = true;
        timer->callback = nullptr;
      }
    }
  }
}

std::size_t Scheduler::TimerCount() const {
  std::size_t count = 0;
  for (const auto* list : {&timers_, &added_}) {
    count += std::count_if(list->begin(), list->end(), [](const auto& timer) { return !timer->removed; });
  }
  return count;
}

void Scheduler::Update(float dt) {
  dt *= timeScale_;
  updating_ = true;
  // Index loop: callbacks may schedule (into added_) or unschedule (marking) while this runs.
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    Timer& timer = *timers_[i];
    // removed is tested first, so the target of an unscheduled timer is not touched.
    if (timer.removed || (timer.target != nullptr && !timer.target->IsRunning())) {
      continue;
    }
    timer.elapsed += dt;
    // The delay, when there is one, is the time to the first call; without one, the first call is an interval on.
    const float first = timer.delay > 0 ? timer.delay : timer.interval;
    const float due = timer.fired ? timer.interval : first;
    // The tolerance lets a sum a hair short of the due time fire now rather than a frame later.
    if (timer.elapsed + 1e-6 < due) {
      continue;
    }
    const auto elapsed = static_cast<float>(timer.elapsed);
    // The surplus is not carried over: with interval 0.1 and a frame of 0.25, one call gets 0.25
    // and counting starts again from 0.
    timer.elapsed = 0;
    timer.fired = true;
    // repeat counts the calls after the first: with repeat 2, timesFired is 0, 1 and 2 at the
    // three calls, and the third is the last.
    const bool last = timer.repeat != Node::kRepeatForever && timer.timesFired >= timer.repeat;
    ++timer.timesFired;
    // The target lives until the call returns, even when the callback removes it.
    Ref<Node> keep(timer.target);
    // Runs from a local, because unscheduling inside the call empties timer.callback.
    Callback callback = last ? std::move(timer.callback) : timer.callback;
    // Marked before the call, so that a callback scheduling its own key again gets a new timer.
    if (last) {
      timer.removed = true;
    }
    callback(elapsed);
  }
  updating_ = false;
  std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
  for (auto& timer : added_) {
    if (!timer->removed) {
      timers_.push_back(std::move(timer));
    }
  }
  added_.clear();
}

}  // namespace engine
