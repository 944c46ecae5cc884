// The marker: a small panel of guesses (plain signs, ranks, the bombs of each arm) to pin onto a hidden enemy piece.
#pragma once

#include <vector>

#include "engine/widget/sprite.h"
#include "games/army_chess/view/chess.h"
#include "games/army_chess/view/my_dialog_base.h"
#include "ui/button.h"

namespace Kardombel {

class ChessMarker : public MyDialogBase {
 public:
  // Builds the marker for the piece and adds it to the running scene.
  static engine::Ref<ChessMarker> create(Chess* chess);
  ChessMarker();

  int getId() const override { return kDialogMarker; }
  int getExcludedMask() const override { return 0; }
  bool hitTest(const engine::Touch& touch) override;

  // The arm a bomb item guesses (21 air force, 22 navy, 23 army), 0 for other values.
  static int BombArm(int value);
  void onClickItem(int value);

  engine::Sprite* panel() const { return panel_.get(); }
  const std::vector<engine::Ref<ui::CButton>>& items() const { return items_; }

 private:
  bool init(Chess* chess);
  void createItem(float x, float y, int value);

  engine::WeakRef<Chess> chess_;
  engine::Ref<engine::Sprite> panel_;
  std::vector<engine::Ref<ui::CButton>> items_;
};

}  // namespace Kardombel
