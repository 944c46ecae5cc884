#include "games/common/end_buttons.h"

#include <utility>

#include "games/common/screen.h"

namespace games {

namespace {

constexpr float kButtonGap = 200;

}  // namespace

engine::Ref<CEndButtons> CEndButtons::create(const EndButtonLook& look, EndButtonActions actions) {
  auto node = engine::MakeRef<CEndButtons>();
  node->SetScale(S());
  node->start_ = node->Add(look.start, kButtonGap, std::move(actions.start));
  node->change_ = node->Add(look.changeTable, 0, std::move(actions.changeTable));
  node->share_ = node->Add(look.share, -kButtonGap, std::move(actions.share));
  return node;
}

engine::Ref<ui::CButton> CEndButtons::Add(const char* picture, float x, std::function<void()> click) {
  auto button = ui::CButton::create(picture);
  if (!button || button->normalSprite() == nullptr) {
    return nullptr;
  }
  button->m_nPressStyle = ui::CButton::kPressShrink;
  button->SetPosition(x, 0);
  button->setButtonEvent(ui::CButton::kClicked, [click = std::move(click)](ui::CButton::BtEvent) {
    if (click) {
      click();
    }
  });
  AddChild(button);
  return button;
}

}  // namespace games
