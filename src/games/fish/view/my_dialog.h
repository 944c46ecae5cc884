// The frame of the fishing table's kinds and statistics dialogs: a dimmed full window that takes every touch and the
// back key, the panel with its title and a close button, and the grid of fish cells both dialogs fill.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/widget/sprite.h"
#include "ui/key_back_layer.h"
#include "ui/ordered_touch_node.h"

namespace Fish {

class MyDialog : public ui::OrderedTouchNodeT<ui::KeyBackLayerT<engine::ColorLayer>> {
 public:
  // Eight cells a row, rows 113 apart from the top.
  static constexpr int kGridColumns = 8;

  MyDialog();

  // The dim layer, panel, title (statistics or kinds) and close button; false without the panel picture.
  bool init(bool stats);
  void onClickedClose();

  // A cell with the fish of the kind (the bomb for kind 100) and its label: the number, or for the bomb in the kinds
  // dialog its name. A kind without pictures gets an empty cell.
  engine::Ref<engine::Sprite> createItem(int kind, int number, bool kindsDialog) const;
  // Where grid item i stands in the panel.
  engine::Vec2 gridPosition(int index) const;

  engine::Sprite* panel() const { return panel_.get(); }
  engine::Size panelSize() const { return panelSize_; }

 protected:
  engine::Ref<engine::Sprite> panel_;
  engine::Size panelSize_;
};

}  // namespace Fish
