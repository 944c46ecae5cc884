// The seconds left before the next hand, on a small plaque that removes itself at zero.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"

namespace games {

// The plaque's picture, and where on it and in which colour the seconds stand.
struct NextCountDownLook {
  const char* picture;
  engine::Vec2 labelAt;
  engine::Color3B colour;
};

// The gold tables' plaque, which a table with a plaque of its own replaces.
inline constexpr NextCountDownLook kGoldTableCountDown{"game/holdem/bk/next_countdown.png", {320, 22}, {250, 209, 88}};

class CNextCountDown : public engine::Layer {
 public:
  // The plaque and its label, counting down from seconds; null when the picture cannot be loaded.
  static engine::Ref<CNextCountDown> create(int seconds, const NextCountDownLook& look = kGoldTableCountDown);

  bool init(int seconds, const NextCountDownLook& look = kGoldTableCountDown);
  void Update(float dt) override;

  float remaining() const { return remaining_; }
  engine::Label* label() const { return label_.get(); }
  engine::Sprite* plaque() const { return plaque_.get(); }

 private:
  void ShowRemaining();

  float remaining_ = 0;
  engine::Ref<engine::Label> label_;
  engine::Ref<engine::Sprite> plaque_;
};

}  // namespace games
