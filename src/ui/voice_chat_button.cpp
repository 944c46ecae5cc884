#include "ui/voice_chat_button.h"

#include <cstring>

#include "engine/input/touch.h"
#include "ui/screen_scale.h"

namespace ui {

namespace {

engine::Ref<engine::Sprite> PictureOrFrame(const char* name) {
  if (name == nullptr) {
    return nullptr;
  }
  if (auto sprite = engine::Sprite::Create(name)) {
    return sprite;
  }
  return engine::Sprite::CreateWithFrameName(name);
}

bool SameName(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) {
    return a == b;
  }
  return std::strcmp(a, b) == 0;
}

}  // namespace

engine::Ref<CVoiceChatButton> CVoiceChatButton::create(const char* normal, const char* pressed) {
  auto button = engine::MakeRef<CVoiceChatButton>();
  if (!button->init(normal, pressed)) {
    return nullptr;
  }
  return button;
}

bool CVoiceChatButton::init(const char* normal, const char* pressed) {
  normal_ = PictureOrFrame(normal);
  pressed_ = PictureOrFrame(pressed);
  if (!normal_ || !pressed_) {
    return false;
  }
  for (engine::Sprite* sprite : {normal_.get(), pressed_.get()}) {
    sprite->SetAnchorPoint({0, 0});
    sprite->SetPosition(0, 0);
    AddChild(sprite);
  }
  pressed_->SetVisible(false);
  if (SameName(normal, pressed)) {
    // One picture: the press shows it a little smaller, about its centre.
    pressed_->SetAnchorPoint({0.5f, 0.5f});
    pressed_->SetPosition(pressed_->ContentSize().width / 2, pressed_->ContentSize().height / 2);
    pressed_->SetScale(kOnePictureScale);
  }
  SetContentSize(normal_->ContentSize());
  return true;
}

void CVoiceChatButton::selected() {
  normal_->SetVisible(false);
  pressed_->SetVisible(true);
  selected_ = true;
}

void CVoiceChatButton::unselected() {
  normal_->SetVisible(true);
  pressed_->SetVisible(false);
  selected_ = false;
}

void CVoiceChatButton::Notify(Event event, bool notify) {
  if (notify && callback) {
    engine::Ref<engine::Node> keep(this);
    callback(event);
  }
}

void CVoiceChatButton::StartRecord(bool notify) {
  selected();
  Notify(kStart, notify);
}

void CVoiceChatButton::CancelRecord(bool notify) {
  unselected();
  Notify(kCancel, notify);
}

void CVoiceChatButton::StopRecord(bool notify) {
  unselected();
  Notify(kFinish, notify);
}

void CVoiceChatButton::setPriority(int priority) {
  priority_ = priority;
  SetTouchPriority(priority);
}

void CVoiceChatButton::OnEnter() {
  engine::Node::OnEnter();
  SetTouchPriority(priority_);
  SetSwallowsTouches(true);
  SetTouchEnabled(true);
}

void CVoiceChatButton::OnExit() {
  SetTouchEnabled(false);
  engine::Node::OnExit();
}

bool CVoiceChatButton::touchBegan(const engine::Touch& touch) {
  if (!enabled_ || !IsVisibleOnScreen()) {
    return false;
  }
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  if (!engine::Rect(0, 0, ContentSize().width, ContentSize().height).ContainsPoint(p)) {
    return false;
  }
  StartRecord(true);
  return true;
}

void CVoiceChatButton::touchMoved(const engine::Touch& touch) {
  if (!enabled_ || !IsVisibleOnScreen() || !selected_) {
    return;
  }
  if (touch.Location().y - touch.StartLocation().y > kCancelRise * ScreenScale()) {
    CancelRecord(true);
  }
}

void CVoiceChatButton::touchEnded(const engine::Touch&) {
  if (!enabled_ || !IsVisibleOnScreen() || !selected_) {
    return;
  }
  StopRecord(true);
}

}  // namespace ui
