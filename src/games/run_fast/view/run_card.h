// The sprite of one card on the run-fast table: face up from its card byte, or the game's own back for byte 0.
#pragma once

#include "games/common/screen.h"
#include "games/shedding/card_sprite.h"

namespace PaoDeKuai {

using games::S;
using games::Win;

// The run-fast table's pictures.
struct RunFastLook {
  static constexpr const char* kFolder = "game/hunanpaodekuai/";
};

using CHuNanRunCard = shedding::CardSpriteT<RunFastLook>;

}  // namespace PaoDeKuai
