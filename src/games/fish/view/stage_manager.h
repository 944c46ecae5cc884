// The sea behind the fishing table: the background of the current stage, and at a stage change the wipe that cuts the
// old sea away from the right behind a wave of surf.
#pragma once

#include "engine/scene/node.h"
#include "engine/widget/sprite.h"
#include "util/event_dispatcher.h"

namespace Fish {

class StageManager {
 public:
  static constexpr float kWipeSeconds = 4;

  // Puts up the background of stage 1.
  explicit StageManager(engine::Node* table);
  ~StageManager();
  StageManager(const StageManager&) = delete;
  StageManager& operator=(const StageManager&) = delete;

  // The stage's picture scaled to the play area's height, at its centre; null when the stage has no picture.
  static engine::Ref<engine::Sprite> createBackground(int stage);
  void onEnterTable();
  void onChangeStageNotify(int stage, int previousStage);
  void showAnimation(engine::Sprite* old);

  engine::Sprite* background() const { return background_.get(); }
  int changes() const { return changes_; }

 private:
  engine::Node* table_;
  engine::Ref<engine::Sprite> background_;
  int changes_ = 0;
  Tavik::EventDispatcher::WeakHost bus_;
};

}  // namespace Fish
