// Small helpers the mahjong backgrounds and panels share to place pictures and start pulses.
#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/sprite.h"

namespace MJ {

// A picture at a place with an anchor and a scale, added to the parent; null (and nothing added) when missing.
engine::Ref<engine::Sprite> AddPicture(engine::Node* parent, std::string_view file, engine::Vec2 position, float scale,
                                       engine::Vec2 anchor = {0.5f, 0.5f}, int z = 0);
// A digit label of an atlas whose cells start at "0", added to the parent; null when the atlas is missing.
engine::Ref<engine::DigitLabel> AddDigits(engine::Node* parent, std::string_view atlas, int cellWidth, int cellHeight,
                                          std::string_view text, engine::Vec2 position, float scale,
                                          engine::Vec2 anchor);
// Fades to full opacity in 1 s and back to half in 1 s, for ever: the turn lights.
void Pulse(engine::Node* node);
// Removes a child with clean-up and forgets it.
template <typename T>
void Drop(engine::Ref<T>& node) {
  if (node) {
    node->RemoveFromParent(true);
    node = nullptr;
  }
}

}  // namespace MJ
