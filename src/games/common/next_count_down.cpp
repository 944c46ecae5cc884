/*
 * Builds the plaque and label, then counts down by frame time until the node removes itself. The
 * label is rewritten from the remaining seconds on every update.
 */
#include "games/common/next_count_down.h"

#include <algorithm>
#include <string>

#include "engine/action/instant_actions.h"
#include "engine/widget/sprite.h"

namespace games {

namespace {

constexpr float kFontSize = 26;

}  // namespace

engine::Ref<CNextCountDown> CNextCountDown::create(int seconds, const NextCountDownLook& look) {
  auto countdown = engine::MakeRef<CNextCountDown>();
  if (!countdown->init(seconds, look)) {
    return nullptr;
  }
  return countdown;
}

bool CNextCountDown::init(int seconds, const NextCountDownLook& look) {
  plaque_ = engine::Sprite::Create(look.picture);
  if (!plaque_) {
    return false;
  }
  // Placed by its anchor, like a sprite.
  SetIgnoreAnchorPointForPosition(false);
  plaque_->SetAnchorPoint({0, 0});
  AddChild(plaque_.get());
  SetContentSize(plaque_->ContentSize());
  // A negative start counts as 0: the plaque shows 0 and goes at its first update.
  remaining_ = static_cast<float>(std::max(0, seconds));
  label_ = engine::Label::Create("", "arial", kFontSize);
  label_->SetColor(look.colour);
  label_->SetPosition(look.labelAt);
  AddChild(label_.get());
  // Needs the label made above, and puts up the first number without waiting for a frame.
  ShowRemaining();
  ScheduleUpdate();
  return true;
}

void CNextCountDown::ShowRemaining() {
  // Rounds up, so a started second still shows whole: 2.3 + 0.99 = 3.29 shows 3. Below 0.01 s it
  // shows 0.
  label_->SetString(std::to_string(static_cast<int>(remaining_ + 0.99f)));
}

void CNextCountDown::Update(float dt) {
  remaining_ = std::max(0.0f, remaining_ - dt);
  ShowRemaining();
  if (remaining_ <= 0) {
    // Stops further updates first, so the removal is queued only once.
    UnscheduleUpdate();
    // Removed by an action, so the frame's update is not cut short under the node.
    RunAction(engine::RemoveNode::Create());
  }
}

}  // namespace games
