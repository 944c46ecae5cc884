/*
 * Makes the two kinds of button with the same shrinking press style and ties a click to a member
 * function of the scene. A creation that fails comes back as null, so callers test the button
 * before they pass it to Bind, which uses it untested.
 */
#include "lobby/lobby_buttons.h"

#include "lobby/lobby_scene.h"

namespace lobby {

engine::Ref<ui::CButtonWithRedSign> BadgeButton(const char* picture) {
  engine::Ref<ui::CButtonWithRedSign> button = ui::CButtonWithRedSign::create(picture);
  if (button) {
    button->m_nPressStyle = ui::CButton::kPressShrink;
  }
  return button;
}

engine::Ref<ui::CButton> ScaleButton(const char* picture) {
  engine::Ref<ui::CButton> button = ui::CButton::create(picture);
  if (button) {
    button->m_nPressStyle = ui::CButton::kPressShrink;
  }
  return button;
}

void Bind(ui::CButton* button, CLobbyScene* lobby, SceneHandler handler) {
  engine::WeakRef<engine::Node> self(lobby);
  button->setButtonEvent(ui::CButton::kClicked, [self, handler](ui::CButton::BtEvent) {
    // The cast down from Node holds because the handle was made from a CLobbyScene.
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      (scene->*handler)();
    }
  });
}

}  // namespace lobby
