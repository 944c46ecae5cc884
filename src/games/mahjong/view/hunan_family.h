// What tells the Hunan mahjong games apart in the widgets they share (Changsha and Yueyang): which kongs exist, the
// step of a tile-list meld, the extra operation buttons and how a chow chooser keeps inside the window.
#pragma once

#include <cstdint>

#include "engine/scene/ref.h"

namespace MJ {

class HunanMeld;

struct HunanFamily {
  // The replacement kongs (512, 1024, 2048) are melds, offers and buttons of the game.
  bool replacementKongs;
  // The step after each tile of a tile-list meld in the bottom view (a kong's fourth still lies at 71).
  float tileListStep;
  // The replacement-kong and last-tile buttons; null when the game has none.
  const char* replacementKongButton;
  const char* lastTileButton;
  // The chow chooser is held inside the window by its scaled half width (else by the unscaled one).
  bool chowClampScaled;
  // Makes the game's own meld sprite, so previews and seats hold one kind.
  engine::Ref<HunanMeld> (*makeMeld)(int view, std::uint8_t tile, int code);
};

}  // namespace MJ
