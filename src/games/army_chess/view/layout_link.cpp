#include "games/army_chess/view/layout_link.h"

#include "games/army_chess/rules/game_logic.h"

namespace Kardombel {

namespace {
Layout& Kept() {
  static Layout kept{};
  return kept;
}
}  // namespace

Layout LastLayout() {
  if (!GameLogic::IsValidLayout(Kept())) {
    GameLogic::RandomLayout(Kept());
  }
  return Kept();
}

void KeepLastLayout(const Layout& layout) {
  Kept() = layout;
}

void OpenLayoutShopForSave(const Layout&) {}

void OpenLayoutShopForLoad() {}

}  // namespace Kardombel
