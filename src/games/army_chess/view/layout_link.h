// Where the board takes its stored layouts from and how it opens the layout panel.
#pragma once

#include "games/army_chess/rules/chess.h"

namespace Kardombel {

// The layout to lay out when layout mode begins: the last one declared ready, or a new random one.
Layout LastLayout();
// Keeps and stores the layout declared ready.
void KeepLastLayout(const Layout& layout);
// Opens the layout panel to save the layout in a slot, or to load one.
void OpenLayoutShopForSave(const Layout& layout);
void OpenLayoutShopForLoad();

}  // namespace Kardombel
