// The fishing table's sliding menu on the left edge: back, statistics, kinds, settings and change table, opened and
// closed by its arrow tab or the back key.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

class CTableBase;

namespace Fish {

class LeftMenu : public engine::Node {
 public:
  static constexpr int kZOrder = 10;
  static constexpr int kButtonCount = 5;
  static constexpr float kSlideSeconds = 0.15f;

  static engine::Ref<LeftMenu> create(CTableBase* table);
  bool init(CTableBase* table);
  void switchState();
  // Button k (0-4: back, stats, kinds, setting, change table) raises bus event 20 + k.
  void onClicked(int button);

  bool isOpen() const { return open_; }
  engine::Sprite* panel() const { return panel_.get(); }
  ui::CButton* switchButton() const { return switch_.get(); }
  ui::CButton* button(int index) const { return buttons_[static_cast<std::size_t>(index)].get(); }

 private:
  void showButtons();

  CTableBase* table_ = nullptr;
  engine::Ref<engine::Sprite> panel_;
  engine::Ref<ui::CButton> switch_;
  std::array<engine::Ref<ui::CButton>, kButtonCount> buttons_;
  bool open_ = false;
};

}  // namespace Fish
