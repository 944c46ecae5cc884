// A node mix-in: a touch outside the topmost such node closes it, and still reaches what lies behind.
#pragma once

#include <utility>

#include "ui/ordered_touch_node.h"

namespace ui {

template <class Base>
class ClickOutsideToCloseT : public OrderedTouchNodeT<Base> {
 public:
  template <typename... Args>
  explicit ClickOutsideToCloseT(Args&&... args) : OrderedTouchNodeT<Base>(std::forward<Args>(args)...) {}

  bool onOutsideClicked(const engine::Touch& touch) override {
    this->RemoveFromParent();
    return false;
  }
};

}  // namespace ui
