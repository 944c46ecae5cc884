#include "games/common/next_count_down.h"

#include <algorithm>
#include <string>

#include "engine/action/instant_actions.h"
#include "engine/widget/sprite.h"

namespace games {

namespace {

constexpr engine::Color3B kDigitColour{250, 209, 88};
constexpr float kFontSize = 26;
constexpr engine::Vec2 kLabelPoint{320, 22};

}  // namespace

engine::Ref<CNextCountDown> CNextCountDown::create(int seconds) {
  auto countdown = engine::MakeRef<CNextCountDown>();
  if (!countdown->init(seconds)) {
    return nullptr;
  }
  return countdown;
}

bool CNextCountDown::init(int seconds) {
  auto plaque = engine::Sprite::Create("game/holdem/bk/next_countdown.png");
  if (!plaque) {
    return false;
  }
  // Placed by its anchor, like a sprite.
  SetIgnoreAnchorPointForPosition(false);
  plaque->SetAnchorPoint({0, 0});
  AddChild(plaque.get());
  SetContentSize(plaque->ContentSize());
  remaining_ = static_cast<float>(std::max(0, seconds));
  label_ = engine::Label::Create("", "arial", kFontSize);
  label_->SetColor(kDigitColour);
  label_->SetPosition(kLabelPoint);
  AddChild(label_.get());
  ShowRemaining();
  ScheduleUpdate();
  return true;
}

void CNextCountDown::ShowRemaining() {
  label_->SetString(std::to_string(static_cast<int>(remaining_ + 0.99f)));
}

void CNextCountDown::Update(float dt) {
  remaining_ = std::max(0.0f, remaining_ - dt);
  ShowRemaining();
  if (remaining_ <= 0) {
    UnscheduleUpdate();
    // Removed by an action, so the frame's update is not cut short under the node.
    RunAction(engine::RemoveNode::Create());
  }
}

}  // namespace games
