// A Hunan game's ready-hand panel: the base panel drawing its winning tiles as the family's tiles, made from the
// table's ting list or straight from a ready-hand record.
#pragma once

#include "games/mahjong/hunan_messages.h"
#include "games/mahjong/view/game_hu_panel.h"
#include "games/mahjong/view/hunan_records.h"
#include "games/mahjong/view/hunan_tile.h"

namespace MJ {

template <class Panel>
class HunanHuPanel : public GameHuPanel<Panel, HunanTile> {
 public:
  using GameHuPanel<Panel, HunanTile>::create;
  static engine::Ref<Panel> create(const plovex::MahjongReadyOffer& param, bool fromButton) {
    return create(TingOf(param), fromButton);
  }
};

}  // namespace MJ
