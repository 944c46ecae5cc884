/*
 * Forwards the board's layout requests to the one shared LayoutStorage and to LayoutShop, whose
 * returned reference can be dropped here because the panel attaches itself to the running scene,
 * which then holds it.
 */
#include "games/army_chess/view/layout_link.h"

#include "games/army_chess/storage/layout_storage.h"
#include "games/army_chess/view/layout_shop.h"
#include "util/singleton_object.h"

namespace Kardombel {

namespace {
LayoutStorage& Storage() {
  return Tavik::SingletonObjectT<LayoutStorage>::instance();
}
}  // namespace

Layout LastLayout() {
  return Storage().getLast();
}

void KeepLastLayout(const Layout& layout) {
  Storage().putLast(layout);
}

void OpenLayoutShopForSave(const Layout& layout) {
  LayoutShop::createForSave(layout);
}

void OpenLayoutShopForLoad() {
  LayoutShop::createForLoad();
}

}  // namespace Kardombel
