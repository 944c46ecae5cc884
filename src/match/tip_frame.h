// The framed board of the match dialogs and invitations: the tip dialog's nine pieces at a given size.
#pragma once

#include "engine/scene/ref.h"
#include "ui/sprite9.h"

namespace match {

// Null when a piece is missing. Placed by its anchor, which is left at the lower-left corner.
engine::Ref<ui::CSprite9> CreateTipFrame(float width, float height);

}  // namespace match
