// The upright chip slider that takes the bet-or-raise button's place: a knob on a track, the value on a badge
// beside it, and a confirm button at its foot.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace Holdem {

class CChipSlide : public engine::Layer {
 public:
  static constexpr float kTrackLow = 80;
  static constexpr float kTrackHigh = 490;
  static constexpr float kHalfWidth = 60;
  static constexpr float kHeight = 570;

  using ConfirmFn = std::function<void(int value)>;
  using OutsideFn = std::function<void()>;

  // value starts at the smaller of maximum and initial.
  static engine::Ref<CChipSlide> create(int minimum, int maximum, int initial);

  bool init(int minimum, int maximum, int initial);
  void setConfirmCallback(ConfirmFn fn) { confirm_ = std::move(fn); }
  void setOutsideCallback(OutsideFn fn) { outside_ = std::move(fn); }

  // Adds to the value, up to the maximum; reaching the maximum sounds the all-in chime.
  void addChip(int amount);

  int value() const { return value_; }
  int minimum() const { return minimum_; }
  int maximum() const { return maximum_; }
  engine::Sprite* knob() const { return knob_.get(); }
  engine::Label* valueLabel() const { return valueLabel_.get(); }
  ui::CButton* confirmButton() const { return confirmButton_.get(); }

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

 private:
  void UpdateSlideByData();
  void SetValue(int value);

  int minimum_ = 0;
  int maximum_ = 0;
  int value_ = 0;
  bool dragging_ = false;
  engine::Ref<engine::Sprite> knob_;
  engine::Ref<engine::Sprite> badge_;
  engine::Ref<engine::Label> valueLabel_;
  engine::Ref<ui::CButton> confirmButton_;
  ConfirmFn confirm_;
  OutsideFn outside_;
};

}  // namespace Holdem
