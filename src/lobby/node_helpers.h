// Small builders the private-room, wheel and user panels share: a placed picture, label or button in one call, the
// dimming veil of a pop-up, and the effect sounds that follow the player's mute.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace lobby {

engine::Size WinSize();
// The window's centre.
engine::Vec2 WinCentre();

// The picture added to the parent at the position; null, and nothing added, when it is missing.
engine::Sprite* PlaceSprite(engine::Node* parent, const std::string& file, engine::Vec2 position,
                            engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0);
// A label of the font "arial" added to the parent.
engine::Label* PlaceLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 position,
                          engine::Color3B color = engine::kWhite, engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0);
// A button with the shrinking press effect whose click runs the handler; null when its picture is missing.
ui::CButton* PlaceButton(engine::Node* parent, const std::string& file, engine::Vec2 position,
                         std::function<void()> onClick);

// Makes a colour layer the window-sized veil of a pop-up: black at the alpha, anchored at the corner.
void MakeVeil(engine::ColorLayer* layer, std::uint8_t alpha);

// Plays a sound effect unless the player muted them (the buttons' click sound follows the same switch).
void PlayEffect(const char* file);

}  // namespace lobby
