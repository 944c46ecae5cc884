// The bar shown while the local player is not in a hand: buy chips, stand up and change table (only the last when
// not seated). It only reports the choice.
#pragma once

#include <functional>

#include "engine/scene/layer.h"
#include "ui/button.h"

namespace Holdem {

class CHoldemBtnNotInGame : public engine::Layer {
 public:
  enum BTN_TYPE : int {
    kBuyChips = 0,
    kStandUp = 1,
    kChangeTable = 2,
  };
  using Callback = std::function<void(BTN_TYPE type)>;

  static engine::Ref<CHoldemBtnNotInGame> create(bool seated);

  bool init(bool seated);
  void setCallback(Callback fn) { callback_ = std::move(fn); }
  ui::CButton* button(BTN_TYPE type) const { return buttons_[type].get(); }

 private:
  Callback callback_;
  engine::Ref<ui::CButton> buttons_[3];
};

}  // namespace Holdem
