// The sprite of one card on the Dou Di Zhu table: face up from its card byte, or the game's own back for byte 0.
#pragma once

#include "games/shedding/card_sprite.h"

namespace DDZ {

// The Dou Di Zhu table's pictures.
struct LordLook {
  static constexpr const char* kFolder = "game/Lord/";
};

using CLordCard = shedding::CardSpriteT<LordLook>;

}  // namespace DDZ
