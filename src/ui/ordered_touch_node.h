// A node mix-in: of all such nodes alive, only the visually topmost one takes touches, inside or outside it.
#pragma once

#include <utility>

#include "engine/input/touch.h"
#include "ui/top_node_registry.h"

namespace ui {

// True when the touch lies strictly inside the node's content, measured in its own coordinates and stretched by its
// scale.
inline bool HitTestScaled(const engine::Node& node, const engine::Touch& touch) {
  const engine::Vec2 p = node.ConvertTouchToNodeSpace(touch);
  const engine::Size size = node.ContentSize();
  return p.x > 0 && p.y > 0 && p.x < size.width * node.ScaleX() && p.y < size.height * node.ScaleY();
}

// Registered from construction to destruction, on stage or not.
template <class Base>
class OrderedTouchNodeT : public Base {
 public:
  template <typename... Args>
  explicit OrderedTouchNodeT(Args&&... args) : Base(std::forward<Args>(args)...) {
    OrderedTouchNodeT_addItem(this);
  }
  ~OrderedTouchNodeT() override { OrderedTouchNodeT_removeItem(this); }

  void OnEnter() override {
    this->SetSwallowsTouches(true);
    this->SetTouchEnabled(true);
    Base::OnEnter();
  }
  bool touchBegan(const engine::Touch& touch) override {
    if (OrderedTouchNodeT_getTopItem() != this) {
      return false;
    }
    return hitTest(touch) ? onInsideClicked(touch) : onOutsideClicked(touch);
  }

  virtual bool hitTest(const engine::Touch& touch) { return HitTestScaled(*this, touch); }
  // True claims the touch and keeps it from the handlers behind.
  virtual bool onInsideClicked(const engine::Touch& touch) { return true; }
  virtual bool onOutsideClicked(const engine::Touch& touch) { return false; }
};

}  // namespace ui
