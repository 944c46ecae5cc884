#include "ui/button.h"

#include "engine/audio/audio_engine.h"
#include "engine/input/touch.h"
#include "ui/sprite_source.h"

namespace ui {

namespace {

bool g_clickSound = true;

engine::Ref<CButton> FromSprites(const ButtonSprites& sprites) {
  return CButton::createWithSprite(sprites.normal, sprites.selected, sprites.disabled);
}

}  // namespace

engine::Ref<CButton> CButton::create(const char* normal, const char* selected, const char* disabled) {
  return FromSprites(ButtonSprites::FromFiles(normal, selected, disabled));
}

engine::Ref<CButton> CButton::createWithSpriteFrameName(const char* normal, const char* selected,
                                                        const char* disabled) {
  return FromSprites(ButtonSprites::FromFrames(normal, selected, disabled));
}

engine::Ref<CButton> CButton::createWithSprite(engine::Sprite* normal, engine::Sprite* selected,
                                               engine::Sprite* disabled) {
  auto button = engine::MakeRef<CButton>();
  if (!button->init(normal, selected, disabled)) {
    return nullptr;
  }
  return button;
}

CButton::CButton() {
  SetCascadeOpacityEnabled(true);
  SetCascadeColorEnabled(true);
  SetTouchEnabled(true);
  SetSwallowsTouches(true);
  SetTouchPriority(priority_);
}

bool CButton::init(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled) {
  if (normal != nullptr) {
    normal_ = normal;
    normal->SetCascadeOpacityEnabled(true);
    normal->SetAnchorPoint({0, 0});
    AddChild(normal);
    SetContentSize(normal->ContentSize());
    SetAnchorPoint({0.5f, 0.5f});
  }
  if (selected != nullptr) {
    selectedSprite_ = selected;
    selected->SetAnchorPoint({0, 0});
    selected->SetVisible(false);
    AddChild(selected);
  }
  if (disabled != nullptr) {
    disabled_ = disabled;
    disabled->SetAnchorPoint({0, 0});
    disabled->SetVisible(false);
    AddChild(disabled);
  }
  return true;
}

void CButton::setButtonEvent(int event, engine::Object* target, Selector selector) {
  if (event < 0 || event > kClicked) {
    return;
  }
  targets_[event] = target;
  selectors_[event] = selector;
}

void CButton::setButtonEvent(int event, const Handler& handler) {
  if (event < 0 || event > kClicked) {
    return;
  }
  handlers_[event] = handler;
}

void CButton::SetBtnClickSndEnabled(bool enabled) {
  g_clickSound = enabled;
}

bool CButton::IsBtnClickSndEnabled() {
  return g_clickSound;
}

bool CButton::Contains(const engine::Touch& touch) const {
  const engine::Vec2 p = ConvertTouchToNodeSpace(touch);
  return engine::Rect(0, 0, ContentSize().width, ContentSize().height).ContainsPoint(p);
}

bool CButton::touchBegan(const engine::Touch& touch) {
  if (!enabled_ || !IsVisibleOnScreen() || !Contains(touch)) {
    return false;
  }
  engine::Ref<CButton> keep(this);
  selected();
  _callFunc(kTouchDown);
  return true;
}

void CButton::touchMoved(const engine::Touch& touch) {
  const bool inside = Contains(touch);
  if (inside && !selected_) {
    selected();
  } else if (!inside && selected_) {
    unselected();
  }
}

void CButton::touchEnded(const engine::Touch& touch) {
  // A handler may remove the button, or its whole panel: it lives until this returns.
  engine::Ref<CButton> keep(this);
  unselected();
  if (Contains(touch)) {
    _callFunc(kClicked);
    playClickSnd();
  } else {
    _callFunc(kReleasedOutside);
  }
}

void CButton::_callFunc(BtEvent event) {
  if (event < 0 || event > kClicked) {
    return;
  }
  engine::Ref<CButton> keep(this);
  const engine::Ref<engine::Object> target = targets_[event].lock();
  const Selector selector = selectors_[event];
  if (target && selector != nullptr) {
    (target.get()->*selector)(this);
  }
  // Copied: the handler may bind another one to this event while it runs.
  const Handler handler = handlers_[event];
  if (handler) {
    handler(event);
  }
}

void CButton::selected() {
  if (selected_) {
    return;
  }
  selected_ = true;
  if (selectedSprite_) {
    selectedSprite_->SetVisible(true);
    if (normal_) {
      normal_->SetVisible(false);
    }
    return;
  }
  if (m_nPressStyle == kPressMoveDown) {
    savedY_ = PositionY();
    SetPositionY(savedY_ - ContentSize().height * 0.1f);
  } else if (m_nPressStyle == kPressShrink) {
    savedScale_ = Scale();
    SetScale(savedScale_ * 0.9f);
  }
}

void CButton::unselected() {
  if (!selected_) {
    return;
  }
  selected_ = false;
  if (selectedSprite_) {
    selectedSprite_->SetVisible(false);
    if (normal_) {
      normal_->SetVisible(true);
    }
    return;
  }
  if (m_nPressStyle == kPressMoveDown) {
    SetPositionY(savedY_);
  } else if (m_nPressStyle == kPressShrink) {
    SetScale(savedScale_);
  }
}

void CButton::playClickSnd() {
  if (g_clickSound) {
    engine::AudioEngine::instance().PlayEffect(kClickSound);
  }
}

void CButton::setEnabled(bool enabled) {
  if (enabled == enabled_) {
    return;
  }
  enabled_ = enabled;
  if (normal_) {
    normal_->SetVisible(enabled);
  }
  if (selectedSprite_) {
    selectedSprite_->SetVisible(false);
  }
  if (disabled_) {
    disabled_->SetVisible(!enabled);
  }
}

void CButton::setPriority(int priority) {
  if (priority == priority_) {
    return;
  }
  priority_ = priority;
  // Registered anew, as the latest of its priority.
  if (IsRunning()) {
    SetTouchEnabled(false);
    SetTouchPriority(priority);
    SetTouchEnabled(true);
  } else {
    SetTouchPriority(priority);
  }
}

}  // namespace ui
