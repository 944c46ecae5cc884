// The bubbles of a quick phrase and of a voice message beside a seat, as every card table shows them.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace games {

// Where a seat's bubbles stand on the table and how they point.
struct BubbleSpot {
  engine::Vec2 at;
  engine::Vec2 anchor;
  int placement;  // the phrase bubble's pointer
  int voiceSide;
  std::optional<float> scale = std::nullopt;  // none keeps the bubble's own
  std::optional<int> z = std::nullopt;        // none keeps the bubble's own order
};

// A phrase bubble, fading after a second; nothing when it cannot be made.
void ShowPhraseBubble(engine::Node& table, const BubbleSpot& spot, const char* text);
// A voice bubble for a message of that length.
void ShowVoiceBubble(engine::Node& table, const BubbleSpot& spot, unsigned durationMs);

}  // namespace games
