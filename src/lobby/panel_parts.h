// The parts the lobby's panels share: pictures placed in one call, the title of a full-window panel, glows, buttons.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "ui/button.h"

namespace lobby {

// The window's centre and size.
engine::Vec2 WindowCentre();
engine::Size WindowSize();

// The picture added to the parent, scaled and placed by its anchor; null (and nothing added) when it is missing.
engine::Sprite* AddPicture(engine::Node* parent, const char* file, engine::Vec2 position, float scale = 1,
                           engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0);
// A text label added to the parent.
engine::Label* AddLabel(engine::Node* parent, const std::string& text, float size, engine::Vec2 position,
                        engine::Vec2 anchor = {0, 0.5f}, engine::Color3B color = engine::kWhite);

// What the full-window panels open with: "vip/bk.jpg" over the window, the title glow pulsing and the title.
void AddFullWindowTitle(engine::Node* content, const char* title);
// The close button of the full-window panels, "vip/back.png", at the top-left corner.
ui::CButton* AddBackButton(engine::Node* content, const ui::CButton::Handler& onClick);

// A button with the shrinking press effect and a click handler; null when its picture is missing.
ui::CButton* AddButton(engine::Node* parent, const char* file, engine::Vec2 position,
                       const ui::CButton::Handler& onClick, float scale = 1);
// The glow laid over a membership button, fading out and in for ever.
void AddButtonGlow(ui::CButton* button, const char* glow);

// The close of a panel that opened from a button: its content moves to the target while it shrinks to a tenth, over
// the seconds, and then `done` is called with the panel, if the panel is still there.
void ShrinkAway(engine::Node* content, engine::Node* panel, engine::Vec2 target, float seconds,
                std::function<void(engine::Node* panel)> done);

}  // namespace lobby
