/*
 * Turns the touch callbacks into events for the registered handlers. A touch is accepted in
 * touchBegan; the later callbacks compare its position with the button's area, update the
 * highlight and then call Send, so handlers already see the new state.
 */
#include "engine/widget/control_button.h"

#include "engine/input/touch.h"

namespace engine {

Ref<ControlButton> ControlButton::Create(NineSlice* background, Label* title) {
  return background == nullptr ? nullptr : MakeRef<ControlButton>(background, title);
}

ControlButton::ControlButton(NineSlice* background, Label* title) : background_(background), title_(title) {
  SetAnchorPoint({0.5f, 0.5f});
  AddChild(background_);
  if (title_) {
    AddChild(title_, 1);
  }
  // The button takes the background's size, which is also its touch area; Layout needs it set
  // first.
  SetContentSize(background_->ContentSize());
  Layout();
  SetTouchPriority(kDefaultTouchPriority);
  SetTouchEnabled(true);
}

void ControlButton::SetPreferredSize(Size size) {
  background_->SetPreferredSize(size);
  SetContentSize(size);
  Layout();
}

void ControlButton::Layout() {
  const Size size = ContentSize();
  background_->SetPosition(size.width / 2, size.height / 2);
  if (title_) {
    title_->SetPosition(size.width / 2, size.height / 2);
  }
}

void ControlButton::AddHandler(unsigned events, Handler handler) {
  handlers_.emplace_back(events, std::move(handler));
}

bool ControlButton::Inside(const Touch& touch) const {
  const Vec2 local = ConvertTouchToNodeSpace(touch);
  const Size size = ContentSize();
  // The edges count as inside: a button 100 wide accepts x from 0 to 100.
  return local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height;
}

void ControlButton::Send(Event event) {
  // A handler may drop the last other reference to the button or add handlers: the reference keeps
  // it alive through the loop, and the copy keeps the iteration valid.
  Ref<ControlButton> keep(this);
  const auto handlers = handlers_;
  for (const auto& [events, handler] : handlers) {
    if ((events & event) != 0 && handler) {
      handler(this, event);
    }
  }
}

bool ControlButton::touchBegan(const Touch& touch) {
  // enabled_ is checked here alone, so a button disabled during a touch still reports the rest of
  // it.
  if (!enabled_ || !IsVisibleOnScreen() || !Inside(touch)) {
    return false;
  }
  highlighted_ = true;
  inside_ = true;
  Send(kTouchDown);
  return true;
}

void ControlButton::touchMoved(const Touch& touch) {
  const bool inside = Inside(touch);
  if (inside != inside_) {
    inside_ = inside;
    highlighted_ = inside;
    // A crossing sends two events: leaving gives kDragExit and then kDragOutside, while a move
    // within the button gives just kDragInside.
    Send(inside ? kDragEnter : kDragExit);
  }
  Send(inside ? kDragInside : kDragOutside);
}

void ControlButton::touchEnded(const Touch& touch) {
  highlighted_ = false;
  // The release point decides, not the last move.
  Send(Inside(touch) ? kTouchUpInside : kTouchUpOutside);
}

void ControlButton::touchCancelled(const Touch& touch) {
  highlighted_ = false;
  Send(kTouchCancel);
}

}  // namespace engine
