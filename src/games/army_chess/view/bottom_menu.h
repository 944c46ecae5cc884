// The board's bottom menu: up to five buttons (save, load, ready, draw, give up) laid out evenly along the bottom.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "ui/button.h"

namespace Kardombel {

class BottomMenu {
 public:
  static constexpr int kButtons = 5;
  static constexpr int kLayoutMask = 7;  // save, load, ready
  static constexpr int kGameMask = 24;   // draw, give up

  explicit BottomMenu(engine::Node* board) : board_(board) {}

  // A button whose bit is set is made on first need and kept; one whose bit is clear is removed and forgotten.
  void showButtons(int mask);
  void showForLayout() { showButtons(kLayoutMask); }
  void showForGame() { showButtons(kGameMask); }
  void hideAll() { showButtons(0); }
  // The button at the index, null when it is not shown.
  ui::CButton* button(int index) const;

 private:
  engine::Node* board_;
  std::array<engine::Ref<ui::CButton>, kButtons> buttons_;
};

}  // namespace Kardombel
