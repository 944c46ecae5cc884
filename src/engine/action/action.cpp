/*
 * Keeps the clocks: an interval action adds up dt and turns it into progress from 0 to 1 for
 * Update, while an instant action goes straight to Update(1).
 */
#include "engine/action/action.h"

#include <algorithm>

namespace engine {

void Action::StartWithTarget(Node* target) {
  target_ = target;
}

void Action::Stop() {
  target_ = nullptr;
}

void IntervalAction::StartWithTarget(Node* target) {
  Action::StartWithTarget(target);
  elapsed_ = 0;
}

void IntervalAction::Step(float dt) {
  elapsed_ += dt;
  if (duration_ <= 0) {
    // Setting both equal makes IsDone true after this single step.
    elapsed_ = duration_;
    Update(1);
    return;
  }
  Update(std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

void InstantAction::StartWithTarget(Node* target) {
  Action::StartWithTarget(target);
  done_ = false;
}

void InstantAction::Step(float dt) {
  done_ = true;
  Update(1);
}

}  // namespace engine
