// Small helpers the mahjong backgrounds, panels and seats share: placing pictures, pulses, and the local hand's tiles.
#pragma once

#include <string_view>
#include <vector>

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
// The pass button ends its bar at the right and the chat button stands just beyond it: the button hangs to the left
// of its place, its right edge there, so the two stay apart at every window width.
inline void HangLeftOfItsPlace(engine::Node* button) {
  if (button != nullptr) {
    button->SetAnchorPoint({1, 0.5f});
  }
}
// The face-down tile under the wall count hangs from its place, its count on its upper part: a private room's header
// stands in the corner above it.
inline constexpr engine::Vec2 kWallTileAnchor{0.5f, 0.78f};
// The Hunan tables' wall count lies on a soft shadow without an edge (a framed plate round it would meet a private
// room's header lines above it); the shadow is centred on the digits, which stand a little above its place.
inline constexpr engine::Vec2 kWallPlateAnchor{0.5f, 1.0f / 3};
// The two start tiles hang right of and below their places, so that neither covers the wall count beside them nor
// rises into a private room's header; their shadow is centred under the pair.
inline constexpr engine::Vec2 kStartTileAnchor{0, 0.9f};
inline constexpr engine::Vec2 kStartShadowAnchor{0.29f, 0.77f};
// The task chest beside the right seat's hand: smaller than the lobby's, so that it stays clear of the right seat's
// melds on a 4:3 window.
inline constexpr float kChestScale = 0.8f;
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

// The hand's tile whose box holds the world point, or null: both families' tiles are nodes with a background, a face
// and a back.
template <typename Tile>
Tile* TileUnder(const std::vector<engine::Ref<Tile>>& hand, engine::Vec2 point) {
  for (const auto& tile : hand) {
    const engine::Vec2 local = tile->ConvertToNodeSpace(point);
    const engine::Size size = tile->ContentSize();
    if (local.x >= 0 && local.y >= 0 && local.x <= size.width && local.y <= size.height) {
      return tile.get();
    }
  }
  return nullptr;
}

// Turns every tile of the hand face up: its background and face shown, its back removed.
template <typename Tile>
void ShowFaces(const std::vector<engine::Ref<Tile>>& hand) {
  for (const auto& tile : hand) {
    if (tile->m_pBg) {
      tile->m_pBg->SetVisible(true);
    }
    if (tile->m_pFace) {
      tile->m_pFace->SetVisible(true);
    }
    Drop(tile->m_pBack);
  }
}

}  // namespace MJ
