// A node mix-in that reports a touch going down on it and a click released inside it.
#pragma once

#include <utility>

#include "ui/ordered_touch_node.h"

namespace ui {

// Takes touches at the given priority, whatever lies above it and whether or not it is visible.
template <class Base, int Priority>
class ClickEventNodeT : public Base {
 public:
  template <typename... Args>
  explicit ClickEventNodeT(Args&&... args) : Base(std::forward<Args>(args)...) {
    this->SetTouchPriority(Priority);
    this->SetSwallowsTouches(true);
    this->SetTouchEnabled(true);
  }

  bool touchBegan(const engine::Touch& touch) override {
    const bool hit = hitTest(touch);
    if (hit) {
      engine::Ref<engine::Node> keep(this);
      onTouched();
    }
    return hit;
  }
  void touchEnded(const engine::Touch& touch) override {
    if (hitTest(touch)) {
      // The handler may remove this node: it lives until the call returns.
      engine::Ref<engine::Node> keep(this);
      onClicked();
    }
  }
  virtual bool hitTest(const engine::Touch& touch) { return HitTestScaled(*this, touch); }
  virtual void onTouched() {}
  virtual void onClicked() {}
};

}  // namespace ui
