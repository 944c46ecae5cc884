// A layer mix-in: of all such layers alive, only the visually topmost one reacts to the back key.
#pragma once

#include <utility>

#include "engine/scene/director.h"
#include "ui/top_node_registry.h"

namespace ui {

// Registered from construction to destruction, on stage or not.
template <class Base>
class KeyBackLayerT : public Base {
 public:
  template <typename... Args>
  explicit KeyBackLayerT(Args&&... args) : Base(std::forward<Args>(args)...) {
    KeyBackLayerT_addItem(this);
    this->SetKeypadEnabled(true);
  }
  ~KeyBackLayerT() override { KeyBackLayerT_removeItem(this); }

  void keyBackClicked() override {
    if (KeyBackLayerT_getTopItem() != this) {
      return;
    }
    // The press is spent here, even when the handler makes another layer the top one.
    engine::Director::instance().Keypad().MarkHandled();
    engine::Ref<engine::Node> keep(this);
    onBackKeyClicked();
  }
  // By default the layer closes.
  virtual void onBackKeyClicked() { this->RemoveFromParent(); }
};

}  // namespace ui
