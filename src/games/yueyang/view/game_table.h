// The Yueyang mahjong table (game 6005): the Hunan table over the game's records, with its one-winner result sheet.
// The start carries no wild tiles: the table keeps those a return set.
#pragma once

#include "games/mahjong/view/hunan_table_of.h"
#include "games/yueyang/messages.h"
#include "games/yueyang/view/game_end_panel.h"
#include "games/yueyang/view/hu_info_panel.h"
#include "games/yueyang/view/mj_player0.h"

namespace YYMJ {

class GameTable;

// The game's records and parts, as the Hunan table takes them.
struct TableParts {
  using Table = GameTable;
  using GameStart = plovex::MSG_YUEYANGMJ_GAMESTART;
  using Discard = plovex::MSG_YUEYANGMJ_PUSHCARD;
  using Draw = plovex::MSG_YUEYANGMJ_PICKCARD;
  using Offer = plovex::MSG_YUEYANGMJ_OPERATE;
  using Notice = plovex::MSG_YUEYANGMJ_OPERATE_NOTIFY;
  using GameEnd = plovex::MSG_YUEYANGMJ_GAMEEND;
  using Restore = plovex::MSG_YUEYANGMJ_RECONNECT;
  using Auto = plovex::MSG_YUEYANGMJ_AUTO;
  using LocalSeat = CMJPlayer0;
  using Background = TableBackground;
  using HuPanel = HuInfoPanel;
  using EndPanel = GameEndPanel;
};

class GameTable : public MJ::HunanTableOf<TableParts> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidYueyangMahjong;

  GameTable();

  void OnGameEndMsg(plovex::MSG_YUEYANGMJ_GAMEEND& msg) override;
};

}  // namespace YYMJ
