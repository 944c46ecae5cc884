// A window onto a larger container that the touch drags; it clips what lies outside, for drawing and for touches.
#pragma once

#include "engine/scene/layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
 public:
  virtual ~ScrollViewDelegate() = default;
  virtual void scrollViewDidScroll(ScrollView* view) {}
};

class ScrollView : public Layer {
 public:
  enum class Direction { kHorizontal, kVertical, kBoth };

  // A fresh empty container when none is given.
  static Ref<ScrollView> Create(Size viewSize, Node* container = nullptr);
  ScrollView(Size viewSize, Node* container);

  void SetViewSize(Size size);
  Size ViewSize() const { return viewSize_; }
  Node* Container() const { return container_.get(); }
  void SetContainer(Node* container);
  // The size of what scrolls (the container's size).
  void SetContentSize(Size size) override;
  Size ScrollContentSize() const;
  void SetDirection(Direction direction) { direction_ = direction; }
  Direction GetDirection() const { return direction_; }
  // Whether a drag may pull past the ends (it springs back on release).
  void SetBounceable(bool bounce) { bounceable_ = bounce; }
  void SetDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }

  // The container's position. Not held within the bounds when set directly; content shorter than the view rests
  // there after a drag.
  void SetContentOffset(Vec2 offset, bool animated = false);
  void SetContentOffsetInDuration(Vec2 offset, float seconds);
  Vec2 ContentOffset() const;
  // View size minus content size (positive when the content is smaller), and (0, 0).
  Vec2 MinContainerOffset() const;
  Vec2 MaxContainerOffset() const { return {0, 0}; }
  bool IsDragging() const { return dragging_; }
  bool IsTouchMoved() const { return moved_; }

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;
  bool PassesTouchToChildren(Vec2 world) const override;
  void Visit(Renderer& renderer, const DrawContext& parent) override;
  // The view's rectangle in world points.
  Rect ViewRect() const;

 protected:
  void Scrolled();
  Vec2 Clamped(Vec2 offset) const;

 private:
  Ref<Node> container_;
  Size viewSize_;
  Direction direction_ = Direction::kBoth;
  bool bounceable_ = true;
  ScrollViewDelegate* delegate_ = nullptr;
  bool dragging_ = false;
  bool moved_ = false;
  Vec2 touchStart_;
  // Where the owner last put the container.
  Vec2 rest_;
};

}  // namespace engine
