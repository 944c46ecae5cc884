/*
 * Builds the table's background layer, which create() hands out only once init has added the
 * shared shedding dressing from the game's picture folder.
 */
#include "games/run_fast/view/run_bk.h"

#include "games/run_fast/view/run_card.h"
#include "games/shedding/table_dressing.h"

namespace PaoDeKuai {

engine::Ref<CHuNanRunBK> CHuNanRunBK::create() {
  auto background = engine::MakeRef<CHuNanRunBK>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

bool CHuNanRunBK::init() {
  shedding::AddTableBackground(*this, RunFastLook::kFolder, shedding::TopStrip::kBetweenCorners);
  return true;
}

}  // namespace PaoDeKuai
