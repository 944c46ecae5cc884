// The seconds left before the next hand, on a small plaque that removes itself at zero.
#pragma once

#include "engine/scene/layer.h"
#include "engine/widget/label.h"

namespace games {

class CNextCountDown : public engine::Layer {
 public:
  // The plaque and its label, counting down from seconds; null when the picture cannot be loaded.
  static engine::Ref<CNextCountDown> create(int seconds);

  bool init(int seconds);
  void Update(float dt) override;

  float remaining() const { return remaining_; }
  engine::Label* label() const { return label_.get(); }

 private:
  void ShowRemaining();

  float remaining_ = 0;
  engine::Ref<engine::Label> label_;
};

}  // namespace games
