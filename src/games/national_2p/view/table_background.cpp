/*
 * Fills in the mahjong background with this game's tiles and stake position; create yields null
 * when init fails.
 */
#include "games/national_2p/view/table_background.h"

#include "games/common/screen.h"
#include "games/national_2p/view/mj_card.h"

namespace GB2PMJ {

engine::Ref<TableBackground> TableBackground::create() {
  auto background = engine::MakeRef<TableBackground>();
  if (!background->init()) {
    return nullptr;
  }
  return background;
}

engine::Ref<MJ::BaseMJCard> TableBackground::CreateMJCard(std::uint8_t tile, int view,
                                                          MJ::BaseMJCard::CardType type) const {
  return MJCard::create(tile, view, type);
}

engine::Vec2 TableBackground::PosBaseGold() const {
  // The offsets stay plain pixels whatever the screen scale: an 800 by 600 window gives (411,
  // 240).
  const engine::Size w = games::Win();
  return {w.width / 2 + 11, w.height / 2 - 60};
}

}  // namespace GB2PMJ
