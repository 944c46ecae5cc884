// The buy-in dialog: how many chips to take to the table, between the minimum and maximum take-in and never more
// than the player's gold, chosen on a slider or in tenths with the minus and plus buttons.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace Holdem {

class CHoldemTakein : public engine::Layer {
 public:
  static constexpr float kKnobLow = 166;
  static constexpr float kKnobHigh = 408;
  static constexpr float kTrackY = 200;

  using ConfirmFn = std::function<void(int value)>;
  using CloseFn = std::function<void()>;

  static engine::Ref<CHoldemTakein> create(int minimum, int maximum, int gold);

  bool init(int minimum, int maximum, int gold);
  // After either callback the dialog removes itself.
  void setConfirmCallback(ConfirmFn fn) { confirm_ = std::move(fn); }
  void setCloseCallback(CloseFn fn) { close_ = std::move(fn); }

  // The fraction is kept to two decimals.
  void SetFraction(float fraction);
  float fraction() const { return fraction_; }
  int value() const { return value_; }
  engine::Sprite* knob() const { return knob_.get(); }
  engine::Label* valueLabel() const { return valueLabel_.get(); }
  ui::CButton* button(int index) const { return buttons_[index].get(); }  // 0 reduce, 1 add, 2 ok, 3 close

  bool touchBegan(const engine::Touch& touch) override;
  void touchMoved(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

 private:
  void Finish(bool confirmed);

  int minimum_ = 0;
  int maximum_ = 0;
  int gold_ = 0;
  float fraction_ = 0.5f;
  int value_ = 0;
  bool dragging_ = false;
  engine::Ref<engine::Sprite> knob_;
  engine::Ref<engine::Label> valueLabel_;
  engine::Ref<ui::CButton> buttons_[4];
  ConfirmFn confirm_;
  CloseFn close_;
};

}  // namespace Holdem
