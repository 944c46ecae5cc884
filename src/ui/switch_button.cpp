/*
 * A two-state switch that shows one of two pictures over a background and tells a single listener
 * of changes. The create calls end in init, which must succeed first, because the other methods
 * use the sprites it stores. A tap or setOnOff changes on_, updateState swaps the pictures, and
 * only then is the listener called, so it sees the new state.
 */
#include "ui/switch_button.h"

#include "engine/input/touch.h"
#include "ui/sprite_source.h"

namespace ui {

engine::Ref<CSwitchButton> CSwitchButton::create(const char* background, const char* on, const char* off) {
  return create(SpriteFromFile(background), SpriteFromFile(on), SpriteFromFile(off));
}

engine::Ref<CSwitchButton> CSwitchButton::create(engine::Sprite* background, engine::Sprite* on, engine::Sprite* off) {
  auto button = engine::MakeRef<CSwitchButton>();
  if (!button->init(background, on, off)) {
    return nullptr;
  }
  return button;
}

engine::Ref<CSwitchButton> CSwitchButton::createWithSpriteFrameName(const char* background, const char* on,
                                                                    const char* off) {
  return create(SpriteFromFrame(background), SpriteFromFrame(on), SpriteFromFrame(off));
}

CSwitchButton::CSwitchButton() {
  SetCascadeOpacityEnabled(true);
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
}

bool CSwitchButton::init(engine::Sprite* background, engine::Sprite* on, engine::Sprite* off) {
  // Checked before any child is added, so a failed init leaves the node empty and create returns
  // null.
  if (background == nullptr || on == nullptr || off == nullptr) {
    return false;
  }
  background->SetAnchorPoint({0, 0});
  background->SetPosition(0, 0);
  AddChild(background);
  const engine::Size size = background->ContentSize();
  SetContentSize(size);
  onSprite_ = on;
  on->SetAnchorPoint({0, 0.5f});
  on->SetPosition(0, size.height / 2);
  on->SetVisible(false);
  AddChild(on);
  offSprite_ = off;
  off->SetAnchorPoint({1, 0.5f});
  off->SetPosition(size.width, size.height / 2);
  off->SetVisible(false);
  AddChild(off);
  // Both pictures were hidden above; this shows the one for on_, which starts as true.
  updateState();
  return true;
}

void CSwitchButton::OnEnter() {
  SetTouchPriority(priority_);
  engine::Node::OnEnter();
}

void CSwitchButton::setPriority(int priority) {
  priority_ = priority;
}

bool CSwitchButton::touchBegan(const engine::Touch& touch) {
  if (!enabled_ || !IsVisibleOnScreen()) {
    return false;
  }
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  return engine::Rect(0, 0, ContentSize().width, ContentSize().height).ContainsPoint(p);
}

void CSwitchButton::touchEnded(const engine::Touch& touch) {
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  // A finger lifted outside the background's area changes nothing, so a press can be called off by
  // sliding away.
  if (!engine::Rect(0, 0, ContentSize().width, ContentSize().height).ContainsPoint(p)) {
    return;
  }
  on_ = !on_;
  updateState();
  notifyChanged();
}

void CSwitchButton::setOnChangedEvent(engine::Object* target, Selector selector) {
  target_ = target;
  selector_ = selector;
}

void CSwitchButton::setOnPos(engine::Vec2 anchor, engine::Vec2 position) {
  onSprite_->SetAnchorPoint(anchor);
  onSprite_->SetPosition(position);
}

void CSwitchButton::setOffPos(engine::Vec2 anchor, engine::Vec2 position) {
  offSprite_->SetAnchorPoint(anchor);
  offSprite_->SetPosition(position);
}

void CSwitchButton::setEnabled(bool enabled) {
  enabled_ = enabled;
}

void CSwitchButton::setOnOff(bool on, bool notify) {
  // Setting the present state does nothing, so the listener is not called even when notify is
  // true.
  if (on == on_) {
    return;
  }
  on_ = on;
  updateState();
  if (notify) {
    notifyChanged();
  }
}

void CSwitchButton::updateState() {
  onSprite_->SetVisible(on_);
  offSprite_->SetVisible(!on_);
}

void CSwitchButton::notifyChanged() {
  // The listener may drop the last reference to the switch; this one keeps it alive until the call
  // returns. The target is held weakly, so nothing is called once it is gone.
  engine::Ref<CSwitchButton> keep(this);
  const engine::Ref<engine::Object> target = target_.lock();
  if (target && selector_ != nullptr) {
    (target.get()->*selector_)(this);
  }
}

}  // namespace ui
