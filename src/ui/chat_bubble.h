// The speech bubble shown beside a seat: a tiled frame with a pointer on one of its edges, closing by itself.
#pragma once

#include <functional>

#include "engine/widget/sprite.h"
#include "ui/sprite9.h"

namespace ui {

// What a text bubble is made with.
struct ChatBubbleData {
  // Where the pointer sits: 0 to 2 the left edge, 3 to 5 the right, 6 to 8 the top, 9 to 11 the bottom.
  int placement = 0;
  bool arrowShown = true;
  // Shift of the pointer along its edge.
  float arrowOffset = 0;
  // Fades out over 0.5 s before closing.
  bool fade = false;
  // Seconds before the bubble closes; 0.1 or less keeps it open.
  float closeDelay = 0;
};

// The bubble of a phrase said at a table: the pointer at the placement, fading out after a second.
inline ChatBubbleData TablePhraseBubble(int placement) {
  ChatBubbleData data;
  data.placement = placement;
  data.arrowShown = true;
  data.arrowOffset = 0;
  data.fade = true;
  data.closeDelay = 1.0f;
  return data;
}

class CChatBubble : public engine::Sprite {
 public:
  // The inset of the frame's pieces, which the pointer and the text keep from the edges.
  static constexpr float kInset = 16;
  static constexpr float kStartSize = 100;

  virtual bool init(const ChatBubbleData& data);
  // Sizes the frame and moves the pointer to its place on the new size.
  void SetContentSize(engine::Size size) override;

  // Called before the bubble closes; optional.
  std::function<void()> closeCallback;

  const ChatBubbleData& data() const { return data_; }
  CSprite9* background() const { return background_.get(); }
  engine::Sprite* arrow() const { return arrow_.get(); }

 protected:
  // Runs the close callback, then removes the bubble.
  void OnCloseEvent();

 private:
  void PlaceArrow(engine::Size size);

  ChatBubbleData data_;
  engine::Ref<CSprite9> background_;
  engine::Ref<engine::Sprite> arrow_;
};

}  // namespace ui
