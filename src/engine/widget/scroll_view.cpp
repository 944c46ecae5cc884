#include "engine/widget/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/input/touch.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kOffsetActionTag = 0x5c011;
// How far a touch travels before it counts as a drag rather than a tap.
constexpr float kDragThreshold = 7;

}  // namespace

Ref<ScrollView> ScrollView::Create(Size viewSize, Node* container) {
  return MakeRef<ScrollView>(viewSize, container);
}

ScrollView::ScrollView(Size viewSize, Node* container) : viewSize_(viewSize) {
  SetTouchEnabled(true);
  SetSwallowsTouches(false);
  Layer::SetContentSize(viewSize);
  SetContainer(container != nullptr ? container : Node::Create().get());
}

void ScrollView::SetViewSize(Size size) {
  viewSize_ = size;
  Layer::SetContentSize(size);
}

void ScrollView::SetContainer(Node* container) {
  if (container == nullptr) {
    return;
  }
  if (container_) {
    RemoveChild(container_);
  }
  container_ = container;
  container_->SetIgnoreAnchorPointForPosition(false);
  container_->SetAnchorPoint({0, 0});
  AddChild(container_);
}

void ScrollView::SetContentSize(Size size) {
  if (container_) {
    container_->SetContentSize(size);
  }
}

Size ScrollView::ScrollContentSize() const {
  return container_->ContentSize();
}

Vec2 ScrollView::MinContainerOffset() const {
  const Size content = container_->ContentSize();
  return {viewSize_.width - content.width * container_->ScaleX(),
          viewSize_.height - content.height * container_->ScaleY()};
}

Vec2 ScrollView::Clamped(Vec2 offset) const {
  const Vec2 lo = MinContainerOffset();
  const Vec2 hi = MaxContainerOffset();
  return {std::clamp(offset.x, std::min(lo.x, hi.x), hi.x), std::clamp(offset.y, std::min(lo.y, hi.y), hi.y)};
}

void ScrollView::SetContentOffset(Vec2 offset, bool animated) {
  if (animated) {
    SetContentOffsetInDuration(offset, 0.15f);
    return;
  }
  container_->StopActionByTag(kOffsetActionTag);
  container_->SetPosition(offset);
  Scrolled();
}

void ScrollView::SetContentOffsetInDuration(Vec2 offset, float seconds) {
  container_->StopActionByTag(kOffsetActionTag);
  WeakRef<ScrollView> self(this);
  auto move = Sequence::Create({MoveTo::Create(seconds, offset), Call::Create([self] {
                                  if (ScrollView* view = self.get()) {
                                    view->Scrolled();
                                  }
                                })});
  move->SetTag(kOffsetActionTag);
  container_->RunAction(move);
}

Vec2 ScrollView::ContentOffset() const {
  return container_->Position();
}

void ScrollView::Scrolled() {
  if (delegate_ != nullptr) {
    delegate_->scrollViewDidScroll(this);
  }
}

Rect ScrollView::ViewRect() const {
  return NodeToWorldTransform().ApplyRect({0, 0, viewSize_.width, viewSize_.height});
}

bool ScrollView::PassesTouchToChildren(Vec2 world) const {
  return ViewRect().ContainsPoint(world);
}

bool ScrollView::touchBegan(const Touch& touch) {
  if (!IsVisibleOnScreen() || !ViewRect().ContainsPoint(touch.Location()) || dragging_) {
    return false;
  }
  dragging_ = true;
  moved_ = false;
  touchStart_ = touch.Location();
  container_->StopActionByTag(kOffsetActionTag);
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (!dragging_) {
    return;
  }
  if (!moved_ && (touch.Location() - touchStart_).Length() < kDragThreshold) {
    return;
  }
  moved_ = true;
  // The drag is measured in the view's space.
  const AffineTransform toLocal = WorldToNodeTransform();
  Vec2 delta = toLocal.Apply(touch.Location()) - toLocal.Apply(touch.PreviousLocation());
  if (direction_ == Direction::kVertical) {
    delta.x = 0;
  } else if (direction_ == Direction::kHorizontal) {
    delta.y = 0;
  }
  Vec2 next = container_->Position() + delta;
  if (!bounceable_) {
    next = Clamped(next);
  }
  container_->SetPosition(next);
  Scrolled();
}

void ScrollView::touchEnded(const Touch& touch) {
  dragging_ = false;
  const Vec2 now = container_->Position();
  const Vec2 held = Clamped(now);
  if (!(held == now)) {
    SetContentOffset(held, true);
  }
}

void ScrollView::touchCancelled(const Touch& touch) {
  dragging_ = false;
}

void ScrollView::Visit(Renderer& renderer, const DrawContext& parent) {
  if (!IsVisible()) {
    return;
  }
  const DrawContext self = SelfContext(parent);
  renderer.PushScissor(self.transform.ApplyRect({0, 0, viewSize_.width, viewSize_.height}));
  DrawTree(renderer, self);
  renderer.PopScissor();
}

}  // namespace engine
