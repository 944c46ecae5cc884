// The Yueyang mahjong table (game 6005): the Hunan table over the game's records, with its one-winner result sheet.
// The start carries no wild tiles: the table keeps those a return set.
#pragma once

#include "games/mahjong/view/hunan_table_of.h"
#include "games/yueyang/messages.h"
#include "games/yueyang/view/game_end_panel.h"
#include "games/yueyang/view/hu_info_panel.h"
#include "games/yueyang/view/mj_player0.h"

namespace YYMJ {

class GameTable : public MJ::HunanTableOf<GameTable, plovex::YueyangNotices, CMJPlayer0, TableBackground, HuInfoPanel,
                                          GameEndPanel> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidYueyangMahjong;

  GameTable();

  void OnGameEndMsg(plovex::MSG_YUEYANGMJ_GAMEEND& msg) override;
};

}  // namespace YYMJ
