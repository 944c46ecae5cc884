// The voice bubble beside a seat: a bubble picture by side with the sound-wave animation over it, shown as long as
// the voice message plays.
#pragma once

#include "ui/chat_bubble.h"

namespace ui {

struct VoiceChatBubbleData {
  // 0 left, 1 right, 2 top, 3 bottom: the side of the seat the bubble's tail points to.
  int side = 0;
  float duration = 0;
};

class CVoiceChatBubble : public CChatBubble {
 public:
  static constexpr float kMinimumSeconds = 1;
  static constexpr engine::Size kSize{120, 90};

  // Null for a message shorter than a second or an unknown side.
  static engine::Ref<CVoiceChatBubble> create(const VoiceChatBubbleData& data);

  using CChatBubble::init;
  virtual bool init(const VoiceChatBubbleData& data);
  // The plain node size: no frame to resize.
  void SetContentSize(engine::Size size) override;

  int side() const { return side_; }
  float duration() const { return duration_; }
  engine::Sprite* waves() const { return waves_.get(); }

 private:
  int side_ = 0;
  float duration_ = 0;
  engine::Ref<engine::Sprite> waves_;
};

}  // namespace ui
