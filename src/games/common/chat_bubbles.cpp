/*
 * Both functions build their own kind of bubble, then share one placing step that applies the
 * seat's scale, anchor, point and order.
 */
#include "games/common/chat_bubbles.h"

#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"

namespace games {

namespace {

void Place(engine::Node& table, engine::Node& bubble, const BubbleSpot& spot) {
  if (spot.scale) {
    bubble.SetScale(*spot.scale);
  }
  bubble.SetAnchorPoint(spot.anchor);
  bubble.SetPosition(spot.at);
  // Without a z the overload that takes none is called, so the bubble's own order is not
  // overwritten by a 0.
  if (spot.z) {
    table.AddChild(&bubble, *spot.z);
  } else {
    table.AddChild(&bubble);
  }
}

}  // namespace

void ShowPhraseBubble(engine::Node& table, const BubbleSpot& spot, const char* text) {
  if (auto bubble = ui::CTextChatBubble::create(ui::TablePhraseBubble(spot.placement), text)) {
    Place(table, *bubble, spot);
  }
}

void ShowVoiceBubble(engine::Node& table, const BubbleSpot& spot, unsigned durationMs) {
  ui::VoiceChatBubbleData data;
  data.side = spot.voiceSide;
  // Cast before dividing so the fraction survives: 2500 ms becomes 2.5 s, not 2.
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    Place(table, *bubble, spot);
  }
}

}  // namespace games
