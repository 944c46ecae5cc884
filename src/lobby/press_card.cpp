/*
 * Turns a touch on a card into a press, a drag or a click, with pressed_ carrying the state from
 * touchBegan to the release.
 */
#include "lobby/press_card.h"

#include <cmath>

CPressCard::CPressCard() {
  SetAnchorPoint({0.5f, 0.5f});
  SetIgnoreAnchorPointForPosition(false);
  SetCascadeOpacityEnabled(true);
  SetTouchEnabled(true);
  // The list underneath must receive the same touch to be able to scroll.
  SetSwallowsTouches(false);
}

bool CPressCard::touchBegan(const engine::Touch& touch) {
  const engine::Size size = ContentSize();
  const engine::Rect inside(0, 0, size.width, size.height);
  if (!IsVisibleOnScreen() || !inside.ContainsPoint(ConvertTouchToNodeSpace(touch))) {
    return false;
  }
  if (picture_ != nullptr) {
    picture_->SetScale(kPressedScale);
  }
  pressed_ = true;
  return true;
}

void CPressCard::touchMoved(const engine::Touch& touch) {
  // Measured on the screen, as the finger moved.
  if (pressed_ && std::fabs(touch.ScreenLocation().x - touch.StartScreenLocation().x) > kDragCancel) {
    EndPress();
  }
}

void CPressCard::touchEnded(const engine::Touch& touch) {
  // The click handler may drop the last other reference to this card.
  engine::Ref<CPressCard> keep(this);
  const bool click = pressed_;
  EndPress();
  if (click) {
    OnCardClick();
  }
}

void CPressCard::touchCancelled(const engine::Touch& touch) {
  EndPress();
}

void CPressCard::EndPress() {
  if (picture_ != nullptr) {
    picture_->SetScale(1);
  }
  pressed_ = false;
}
