// The frame on a board cell: the piece picked (type 0, the only selection), or the target of the last move (1 a
// plain move, 2 a fight).
#pragma once

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"
#include "games/army_chess/rules/chess.h"

namespace Kardombel {

class FocusFrame {
 public:
  enum Type : int {
    kSelection = 0,
    kMoved = 1,
    kFought = 2,
  };
  static constexpr int kZOrder = 1000000;

  void show(engine::Node* node, SMALL_POINT point, int type);
  void clear();
  // No frame is the point (0, 0), which is never a board cell.
  SMALL_POINT point() const { return point_; }
  int type() const { return type_; }
  bool isSelection() const { return sprite_ && type_ == kSelection; }
  engine::Sprite* sprite() const { return sprite_.get(); }

 private:
  engine::Ref<engine::Sprite> sprite_;
  SMALL_POINT point_{};
  int type_ = kSelection;
};

}  // namespace Kardombel
