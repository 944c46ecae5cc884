// The lobby scene's buttons: the shrinking press of its bars and pages, the red-signed kind, and a click bound to a
// handler of the scene that a scene already gone never gets.
#pragma once

#include "engine/scene/ref.h"
#include "ui/button.h"
#include "ui/button_with_red_sign.h"

class CLobbyScene;

namespace lobby {

using SceneHandler = void (CLobbyScene::*)();

// A button of the bars or the home page: its picture and the scene's handler of its click.
struct BarButton {
  const char* picture;
  SceneHandler handler;
};

engine::Ref<ui::CButtonWithRedSign> BadgeButton(const char* picture);
engine::Ref<ui::CButton> ScaleButton(const char* picture);
void Bind(ui::CButton* button, CLobbyScene* lobby, SceneHandler handler);

}  // namespace lobby
