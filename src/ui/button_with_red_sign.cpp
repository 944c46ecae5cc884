/*
 * Builds a push button that carries a badge sprite as a child. Both factories turn their picture
 * names into a set of sprites and share one path through FromSprites and init. The setters then
 * act on the badge alone and leave the button's own pictures untouched.
 */
#include "ui/button_with_red_sign.h"

#include "ui/sprite_source.h"

namespace ui {

namespace {

engine::Ref<CButtonWithRedSign> FromSprites(const ButtonSprites& sprites) {
  auto button = engine::MakeRef<CButtonWithRedSign>();
  if (!button->init(sprites.normal, sprites.selected, sprites.disabled)) {
    return nullptr;
  }
  return button;
}

}  // namespace

engine::Ref<CButtonWithRedSign> CButtonWithRedSign::create(const char* normal, const char* selected,
                                                           const char* disabled) {
  return FromSprites(ButtonSprites::FromFiles(normal, selected, disabled));
}

engine::Ref<CButtonWithRedSign> CButtonWithRedSign::createWithSpriteFrameName(const char* normal, const char* selected,
                                                                              const char* disabled) {
  return FromSprites(ButtonSprites::FromFrames(normal, selected, disabled));
}

bool CButtonWithRedSign::init(engine::Sprite* normal, engine::Sprite* selected, engine::Sprite* disabled) {
  if (!CButton::init(normal, selected, disabled)) {
    return false;
  }
  sign_ = engine::Sprite::Create(kSignPicture);
  // A badge picture that cannot be created does not fail the button: sign_ stays null, init still
  // returns true, and the setters below do nothing.
  if (sign_) {
    // Hidden from the start, so a new button shows no badge until EnableRedSign(true).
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
