// The recording tip of a table: a dark square with the microphone animation and a running clock.
#pragma once

#include "engine/widget/label.h"
#include "engine/widget/sprite.h"

namespace ui {

class CVoiceChatTip : public engine::Sprite {
 public:
  static constexpr engine::Size kSize{130, 130};

  static engine::Ref<CVoiceChatTip> create();

  virtual bool init();
  // Adds the time since the last call and shows the whole seconds as mm:ss.
  void onTimer(float dt);

  float elapsed() const { return elapsed_; }
  engine::Label* timeLabel() const { return timeLabel_.get(); }

 private:
  float elapsed_ = 0;
  engine::Ref<engine::Label> timeLabel_;
};

}  // namespace ui
