// The pass-win panel: for the deciding player the gold the win is worth, the total fan with the question whether to
// double, and the double and win buttons; while the opponent decides, only the gold on another background.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace GB2PMJ {

class GuoHuPanel : public engine::Layer {
 public:
  enum Choice : int { kDouble = 0, kWin = 1 };

  static engine::Ref<GuoHuPanel> create(bool own, int gold, int fan, bool noDouble);

  bool init(bool own, int gold, int fan, bool noDouble);
  void OnHuClicked();
  void OnJiaBeiClicked();

  // Receives 1 for the win and 0 for the double.
  std::function<void(int)> m_fnCallback;

  // What tests read.
  engine::Sprite* background() const { return background_.get(); }
  ui::CButton* doubleButton() const { return double_.get(); }
  ui::CButton* winButton() const { return win_.get(); }

 private:
  engine::Ref<engine::Sprite> background_;
  engine::Ref<ui::CButton> double_;
  engine::Ref<ui::CButton> win_;
};

}  // namespace GB2PMJ
