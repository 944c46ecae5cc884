/*
 * Builds the felt background of a table and hangs chat and voice bubbles at its seats. The
 * background pieces pass through one placing helper that tolerates a sprite that is missing, and
 * the order in which they are added settles what overlaps at the top edge. Both bubble functions
 * ignore views outside 0 to 2 and share one placement, so text and voice appear at the same point.
 */
#include "games/shedding/table_dressing.h"

#include "engine/widget/sprite.h"
#include "games/common/screen.h"
#include "games/common/tiled_sprite.h"
#include "games/shedding/seat_points.h"
#include "ui/text_chat_bubble.h"
#include "ui/voice_chat_bubble.h"

namespace shedding {

namespace {

// A null sprite is skipped, so callers may pass on a failed load unchecked; only their own calls
// on the sprite need a guard.
void Place(engine::Node& parent, engine::Sprite* sprite, engine::Vec2 anchor, engine::Vec2 position) {
  if (sprite == nullptr) {
    return;
  }
  sprite->SetAnchorPoint(anchor);
  sprite->SetPosition(position);
  parent.AddChild(sprite);
}

void PlaceBubble(engine::Node& table, engine::Node* bubble, int view) {
  bubble->SetScale(games::S());
  // View 1 anchors the bubble by its right edge, so it grows leftwards from the seat point; the
  // other views grow rightwards.
  bubble->SetAnchorPoint({view == 1 ? 1.0f : 0.0f, 0});
  bubble->SetPosition(SeatPoint(kBubblePoints, view));
  table.AddChild(bubble);
}

}  // namespace

void AddTableBackground(engine::Node& parent, const std::string& folder, TopStrip strip) {
  const float s = games::S();
  const engine::Size w = games::Win();
  const std::string bk = folder + "bk/";
  Place(parent, games::TiledSprite(bk + "tableBK.png", {0, 0, w.width, w.height}, engine::Texture::Wrap::kRepeat),
        {0, 0}, {0, 0});

  auto logo = engine::Sprite::Create(bk + "table_logo.png");
  if (logo) {
    logo->SetScale(s);
  }
  Place(parent, logo, {0.5f, 0.5f}, {w.width / 2, w.height / 2});

  auto left = engine::Sprite::Create(bk + "table_left.png");
  // This is the unscaled width, so later uses multiply it by s. Without the picture it is 0 and
  // the strip starts at the left edge.
  const float cornerWidth = left ? left->ContentSize().width : 0;
  if (strip == TopStrip::kBetweenCorners && left) {
    left->SetScale(s);
    Place(parent, left, {0, 1}, {0, w.height});
  }
  const bool between = strip == TopStrip::kBetweenCorners;
  auto top = games::TiledSprite(
      bk + "table_top.png",
      between ? engine::Rect{0, 0, w.width - 2 * cornerWidth * s, 23} : engine::Rect{0, 0, w.width, 32},
      engine::Texture::Wrap::kClamp);
  // Only the height is scaled, because the strip's width is already in screen units: with corners
  // 100 wide and s 0.5, it starts at 50 and is 100 narrower than the window.
  if (top) {
    top->SetScaleY(s);
  }
  Place(parent, top, {0, 1}, {between ? cornerWidth * s : 0, w.height});

  // With a full-width strip both corners are added here, after the strip; otherwise only the
  // mirrored right one is still due.
  for (const bool mirrored : {false, true}) {
    if (between && !mirrored) {
      continue;  // placed before the strip
    }
    auto corner = engine::Sprite::Create(bk + "table_left.png");
    if (!corner) {
      continue;
    }
    corner->SetScale(s);
    corner->SetFlippedX(mirrored);
    Place(parent, corner, {mirrored ? 1.0f : 0.0f, 1}, {mirrored ? w.width : 0, w.height});
  }

  auto middle = engine::Sprite::Create(bk + "table_mid.png");
  if (middle) {
    middle->SetScale(s);
  }
  Place(parent, middle, {0.5f, 0}, {w.width / 2, w.height - 72 * s});
}

void ShowPhraseBubble(engine::Node& table, int view, const char* text) {
  if (view < 0 || view >= 3) {
    return;
  }
  const ui::ChatBubbleData data = ui::TablePhraseBubble(view == 1 ? 3 : 0);
  if (auto bubble = ui::CTextChatBubble::create(data, text)) {
    PlaceBubble(table, bubble.get(), view);
  }
}

void ShowVoiceBubble(engine::Node& table, int view, unsigned durationMs) {
  if (view < 0 || view >= 3) {
    return;
  }
  ui::VoiceChatBubbleData data;
  data.side = view == 1 ? 1 : 0;
  // The bubble takes seconds, so 2500 ms becomes 2.5; dividing as a float keeps the fraction.
  data.duration = static_cast<float>(durationMs) / 1000;
  if (auto bubble = ui::CVoiceChatBubble::create(data)) {
    PlaceBubble(table, bubble.get(), view);
  }
}

}  // namespace shedding
