// The Changsha ready-hand panel: the base panel over the game's ting record, with the game's tiles.
#pragma once

#include "games/changsha/messages.h"
#include "games/changsha/view/mj_card.h"
#include "games/mahjong/view/game_hu_panel.h"
#include "games/mahjong/view/hunan_records.h"

namespace CSMJ {

class HuInfoPanel : public MJ::GameHuPanel<HuInfoPanel, MJCard> {
 public:
  using GameHuPanel::create;
  static engine::Ref<HuInfoPanel> create(const plovex::CSMJ_TING_PARAM& param, bool fromButton) {
    return create(MJ::TingOf(param), fromButton);
  }
};

}  // namespace CSMJ
