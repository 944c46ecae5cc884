// The army chess end-of-game panel: the result's title and stamp, the local player's head, the losses and kills,
// the score change, and the buttons to leave, change table or play again.
#pragma once

#include "engine/widget/sprite.h"
#include "games/army_chess/view/my_dialog_base.h"

namespace Kardombel {

class ResultPanel : public MyDialogBase {
 public:
  // Built without being shown.
  static engine::Ref<ResultPanel> create(int result, int reason, int kills, int losses, int score);
  ResultPanel();

  // Lets the running scene wait, then shows the panel.
  void delayShow(float seconds);
  // Forgets a panel still waiting to be shown: its game is over for the table.
  static void cancelDelayedShow();
  // Plays the end sound, adds the panel to the running scene, brings in the stamp and shakes the scene.
  void show();

  int getId() const override { return kDialogResult; }
  int getExcludedMask() const override { return 255; }

  // The title picture of a result, empty for none.
  static const char* titlePicture(int result);
  // The end sound of a result, null for none.
  static const char* endSound(int result);

  int result() const { return result_; }
  engine::Sprite* panel() const { return panel_.get(); }
  engine::Sprite* stamp() const { return stamp_.get(); }

 private:
  bool init(int result, int reason, int kills, int losses, int score);

  int result_ = 0;
  engine::Ref<engine::Sprite> panel_;
  engine::Ref<engine::Sprite> stamp_;
};

}  // namespace Kardombel
