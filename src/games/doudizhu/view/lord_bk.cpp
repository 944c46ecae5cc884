/*
 * Builds the table's background layer: create returns null if init fails, and init fills it with
 * pictures from game/Lord/.
 */
#include "games/doudizhu/view/lord_bk.h"

#include "games/shedding/table_dressing.h"

namespace DDZ {

engine::Ref<CLordBK> CLordBK::create() {
  auto background = engine::MakeRef<CLordBK>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

bool CLordBK::init() {
  shedding::AddTableBackground(*this, "game/Lord/", shedding::TopStrip::kFullWidth);
  return true;
}

}  // namespace DDZ
