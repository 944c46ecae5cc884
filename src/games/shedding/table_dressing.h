// What the shedding tables draw alike around their seats: the felt with its wooden top edge, and the chat and voice
// bubbles beside a seat.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace shedding {

// How the top edge's strip runs: across the whole width under the corners, or only between them.
enum class TopStrip {
  kFullWidth,
  kBetweenCorners,
};

// The felt, the logo, the two top corners with the strip and the middle plate, all from `folder` + "bk/".
void AddTableBackground(engine::Node& parent, const std::string& folder, TopStrip strip);
// A phrase's text bubble beside the seat of the view (0-2): pointing left, or right at the right seat.
void ShowPhraseBubble(engine::Node& table, int view, const char* text);
// A voice message's bubble at the same place.
void ShowVoiceBubble(engine::Node& table, int view, unsigned durationMs);

}  // namespace shedding
