/*
 * Moves a container behind a fixed window, by touch or by a call, and clips drawing to that
 * window. The container's position is the scroll offset, so dragging, clamping and animation all
 * work on it directly. A touch goes through began, moved and ended, with dragging_ and moved_
 * telling a held finger from a real drag. After a drag, Clamped decides where the container
 * belongs, using rest_ on an axis whose content is too short to scroll. The delegate is told
 * through Scrolled.
 */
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

// Marks the offset animation, so that stopping it leaves other actions on the container running.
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
  // Names the base class because this class's own SetContentSize resizes the container, which
  // doesn't exist yet.
  Layer::SetContentSize(viewSize);
  // The temporary node lives until the end of this statement, by which time SetContainer has
  // stored a reference to it.
  SetContainer(container != nullptr ? container : Node::Create().get());
}

void ScrollView::SetViewSize(Size size) {
  viewSize_ = size;
  Layer::SetContentSize(size);
}

void ScrollView::SetContainer(Node* container) {
  // Ignoring null keeps container_ set for the view's whole life; the other methods use it
  // unchecked.
  if (container == nullptr) {
    return;
  }
  if (container_) {
    RemoveChild(container_);
  }
  container_ = container;
  container_->SetIgnoreAnchorPointForPosition(false);
  // With the anchor at the bottom-left corner, the position is the offset of the content's corner
  // from the view's.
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

// The offset at which the content's top-right corner meets the view's, with scale counted. Content
// 500 high in a view of 200 gives -300, so y may run from -300 to 0; content 120 high gives 80,
// and the bounds swap.
Vec2 ScrollView::MinContainerOffset() const {
  const Size content = container_->ContentSize();
  return {viewSize_.width - content.width * container_->ScaleX(),
          viewSize_.height - content.height * container_->ScaleY()};
}

namespace {

// One axis held within its bounds. Content shorter than the view has no room to scroll: it rests where its owner
// placed it (within the view).
float ClampedAxis(float offset, float lo, float hi, float rest) {
  if (lo > hi) {
    return std::clamp(rest, hi, lo);
  }
  return std::clamp(offset, lo, hi);
}

}  // namespace

Vec2 ScrollView::Clamped(Vec2 offset) const {
  const Vec2 lo = MinContainerOffset();
  const Vec2 hi = MaxContainerOffset();
  // Only the axes the view scrolls along are held: the other stays where its owner put it.
  if (direction_ != Direction::kVertical) {
    offset.x = ClampedAxis(offset.x, lo.x, hi.x, rest_.x);
  }
  if (direction_ != Direction::kHorizontal) {
    offset.y = ClampedAxis(offset.y, lo.y, hi.y, rest_.y);
  }
  return offset;
}

void ScrollView::SetContentOffset(Vec2 offset, bool animated) {
  // Recorded before moving, as the place that short content returns to after a drag.
  rest_ = offset;
  if (animated) {
    SetContentOffsetInDuration(offset, 0.15f);
    return;
  }
  container_->StopActionByTag(kOffsetActionTag);
  container_->SetPosition(offset);
  Scrolled();
}

void ScrollView::SetContentOffsetInDuration(Vec2 offset, float seconds) {
  // An earlier animation would otherwise keep moving the container towards its old target.
  container_->StopActionByTag(kOffsetActionTag);
  // The action belongs to the container, which someone else may keep alive after the view, so the
  // callback holds the view weakly. The delegate hears of an animated move once, at its end.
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
  // A touch is refused while another one is dragging, so two fingers can't pull the container in
  // turn.
  if (!IsVisibleOnScreen() || !ViewRect().ContainsPoint(touch.Location()) || dragging_) {
    return false;
  }
  dragging_ = true;
  moved_ = false;
  touchStart_ = touch.Location();
  // The finger takes over from a running animation.
  container_->StopActionByTag(kOffsetActionTag);
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (!dragging_) {
    return;
  }
  // Travel is measured from the start until the threshold is passed once. The distance covered
  // before that isn't made up: moves to 6 and then 10 shift the container by 4.
  if (!moved_ && (touch.Location() - touchStart_).Length() < kDragThreshold) {
    return;
  }
  moved_ = true;
  // The drag is measured in the view's space.
  const AffineTransform toLocal = WorldToNodeTransform();
  // Both points are converted before subtracting, so the view's own position cancels out while its
  // scale and rotation count.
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
  // A tap leaves the list where it is; only a drag may have pulled it past its ends.
  if (!moved_) {
    return;
  }
  const Vec2 now = container_->Position();
  const Vec2 held = Clamped(now);
  if (!(held == now)) {
    SetContentOffset(held, true);
  }
}

void ScrollView::touchCancelled(const Touch& touch) {
  // Without this, touchBegan would refuse the next touch.
  dragging_ = false;
}

// Overrides the visit instead of Draw so that the scissor surrounds the whole subtree. The early
// return comes before the push, which keeps push and pop paired.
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
