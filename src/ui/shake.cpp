/*
 * Moves a node at random around the position saved when the action starts, and puts it back there
 * when the action stops.
 */
#include "ui/shake.h"

#include "engine/system/random.h"

namespace ui {

namespace {

// A uniform number in [0, 1) from the process's 48-bit sequence.
float Unit() {
  return static_cast<float>(static_cast<double>(engine::Random::Next()) / static_cast<double>(engine::Random::kLimit));
}

}  // namespace

engine::Ref<CShake> CShake::create(float duration, float maxX, float maxY) {
  return engine::MakeRef<CShake>(duration, maxX, maxY);
}

void CShake::StartWithTarget(engine::Node* target) {
  engine::IntervalAction::StartWithTarget(target);
  start_ = target->Position();
}

void CShake::Update(float) {
  const float rx = Unit();
  const float ry = Unit();
  // Offsets start from the saved position, so they never add up to a drift. With maxX_ at 10, a
  // draw of 0.75 gives 15 - 10 = 5, and 0 gives -10.
  target_->SetPosition(start_ + engine::Vec2(rx * 2 * maxX_ - maxX_, ry * 2 * maxY_ - maxY_));
}

void CShake::Stop() {
  if (target_ != nullptr) {
    target_->SetPosition(start_);
  }
  engine::IntervalAction::Stop();
}

engine::Ref<engine::TimedAction> CShake::CloneFinite() const {
  return create(Duration(), maxX_, maxY_);
}

}  // namespace ui
