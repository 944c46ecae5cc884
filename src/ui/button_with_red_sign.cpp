#include "ui/button_with_red_sign.h"

#include "ui/gray_sprite.h"

namespace ui {

namespace {

template <typename Make, typename MakeGrey>
engine::Ref<CButtonWithRedSign> Build(const char* normal, const char* selected, const char* disabled, Make make,
                                      MakeGrey makeGrey) {
  auto sprite = [&](const char* name) { return name != nullptr ? make(name) : engine::Ref<engine::Sprite>(); };
  engine::Ref<engine::Sprite> grey;
  if (disabled != nullptr) {
    grey = sprite(disabled);
  } else if (normal != nullptr) {
    grey = makeGrey(normal);
  }
  auto button = engine::MakeRef<CButtonWithRedSign>();
  if (!button->init(sprite(normal), sprite(selected), grey)) {
    return nullptr;
  }
  return button;
}

}  // namespace

engine::Ref<CButtonWithRedSign> CButtonWithRedSign::create(const char* normal, const char* selected,
                                                           const char* disabled) {
  return Build(
      normal, selected, disabled, [](const char* name) { return engine::Sprite::Create(name); },
      [](const char* name) { return engine::Ref<engine::Sprite>(CGraySprite::create(name)); });
}

engine::Ref<CButtonWithRedSign> CButtonWithRedSign::createWithSpriteFrameName(const char* normal, const char* selected,
                                                                              const char* disabled) {
  return Build(
      normal, selected, disabled, [](const char* name) { return engine::Sprite::CreateWithFrameName(name); },
      [](const char* name) { return engine::Ref<engine::Sprite>(CGraySprite::createWithSpriteFrameName(name)); });
}

bool CButtonWithRedSign::init(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled) {
  if (!CButton::init(normal, selected, disabled)) {
    return false;
  }
  sign_ = engine::Sprite::Create(kSignPicture);
  if (sign_) {
    sign_->SetVisible(false);
    AddChild(sign_);
  }
  return true;
}

void CButtonWithRedSign::EnableRedSign(bool show) {
  if (sign_) {
    sign_->SetVisible(show);
  }
}

void CButtonWithRedSign::SetSignPos(engine::Vec2 position) {
  if (sign_) {
    sign_->SetPosition(position);
  }
}

void CButtonWithRedSign::SetSignScale(float scale) {
  if (sign_) {
    sign_->SetScale(scale);
  }
}

}  // namespace ui
