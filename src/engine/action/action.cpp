#include "engine/action/action.h"

#include <algorithm>

namespace engine {

void Action::StartWithTarget(Node* target) {
  target_ = target;
}

void Action::Stop() {
  target_ = nullptr;
}

void ActionInterval::StartWithTarget(Node* target) {
  Action::StartWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::Step(float dt) {
  elapsed_ += dt;
  if (duration_ <= 0) {
    elapsed_ = duration_;
    Update(1);
    return;
  }
  Update(std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

void ActionInstant::StartWithTarget(Node* target) {
  Action::StartWithTarget(target);
  done_ = false;
}

void ActionInstant::Step(float dt) {
  done_ = true;
  Update(1);
}

}  // namespace engine
