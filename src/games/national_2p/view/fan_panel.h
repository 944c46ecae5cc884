// The small badge beside a seat that shows a player's fan after passing a win and doubling.
#pragma once

#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"

namespace GB2PMJ {

class FanPanel : public engine::Sprite {
 public:
  static engine::Ref<FanPanel> create();

  bool init();
  void SetValue(int fan);

  // What tests read.
  engine::DigitLabel* number() const { return number_.get(); }
  engine::Sprite* word() const { return word_.get(); }

 private:
  engine::Ref<engine::Sprite> background_;
  engine::Ref<engine::DigitLabel> number_;
  engine::Ref<engine::Sprite> word_;
};

}  // namespace GB2PMJ
