// A leader's death: the fallen leader shown large in the middle of the board, crossed out, and the cross sent to
// the leader's icon on its owner's panel.
#pragma once

#include "engine/scene/node.h"
#include "games/army_chess/view/chess.h"
#include "games/army_chess/view/player_node.h"

namespace Kardombel {

class DeadAnimation : public engine::Node {
 public:
  static constexpr float kGrowSeconds = 0.3f;
  static constexpr float kCrossSeconds = 1.0f;

  // Adds the animation to the parent at z-order 2 and starts it after the delay; the side is the panel's view seat
  // and the point the leader's cell in screen coordinates.
  static engine::Ref<DeadAnimation> create(engine::Node* parent, float delay, PlayerNode* panel, int side, CHESS code,
                                           int x, int y);
  DeadAnimation() = default;

  Chess* chess() const { return chess_.get(); }
  engine::Node* cross() const { return cross_.get(); }

 private:
  bool init(float delay, PlayerNode* panel, int side, CHESS code, SMALL_POINT point);
  void start();
  void showCross();
  void sendCross();
  void finish();

  engine::Ref<PlayerNode> panel_;
  engine::Ref<Chess> chess_;
  engine::Ref<engine::Node> cross_;
  int side_ = 0;
};

}  // namespace Kardombel
