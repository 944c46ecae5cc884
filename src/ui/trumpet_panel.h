// The marquee strip: slides into view while the broadcast queue has items, shows them one after another (long ones
// scroll sideways) and slides away when the queue is empty.
#pragma once

#include "engine/scene/geometry.h"
#include "engine/widget/clipping_node.h"

namespace ui {

class TrumpetPanel : public engine::ClippingNode {
 public:
  static engine::Ref<TrumpetPanel> create(engine::Size size);
  TrumpetPanel() : engine::ClippingNode(nullptr) {}

  virtual bool init(engine::Size size);
  void Update(float dt) override;

  void start();
  void stop();
  void switchToNext();
  void CheckNext();
  // Pops the oldest broadcast into a node for the text area; an empty node when the queue is empty.
  engine::Ref<engine::Node> createItem();

  static constexpr float kScrollSpeed = 100;  // units a second

 private:
  float scale_ = 1;
  engine::Ref<engine::Node> board_;
  bool running_ = false;
  engine::Ref<engine::Node> currentItem_;
  engine::Ref<engine::ClippingNode> textArea_;
  float textAreaWidth_ = 0;
};

}  // namespace ui
