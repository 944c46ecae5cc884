// The Changsha mahjong table (game 6004): the Hunan table over the game's records, with its opening-hand wins, the
// last tile, the bird and its result panel.
#pragma once

#include "games/changsha/messages.h"
#include "games/changsha/view/game_end_panel.h"
#include "games/changsha/view/hu_info_panel.h"
#include "games/changsha/view/mj_player0.h"
#include "games/changsha/view/table_background.h"
#include "games/mahjong/view/hunan_table_of.h"

namespace CSMJ {

class GameTable;

// The game's records and parts, as the Hunan table takes them.
struct TableParts {
  using Table = GameTable;
  using GameStart = plovex::MSG_CSMJ_GAMESTART;
  using Discard = plovex::MSG_CSMJ_PUSHCARD;
  using Draw = plovex::MSG_CSMJ_PICKCARD;
  using Offer = plovex::MSG_CSMJ_OPERATE;
  using Notice = plovex::MSG_CSMJ_OPERATE_NOTIFY;
  using GameEnd = plovex::MSG_CSMJ_GAMEEND;
  using Restore = plovex::MSG_CSMJ_RECONNECT;
  using Auto = plovex::MSG_CSMJ_AUTO;
  using LocalSeat = CMJPlayer0;
  using Background = TableBackground;
  using HuPanel = HuInfoPanel;
  using EndPanel = GameEndPanel;
};

class GameTable : public MJ::HunanTableOf<TableParts> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidChangshaMahjong;

  GameTable();

  // The notices of the game server that are this game's own, and the start with its wild tiles.
  void OnGameStartMsg(plovex::MSG_CSMJ_GAMESTART& msg) override;
  void OnOperateQishouhuMsg(plovex::MSG_CSMJ_OPERATE_QISHOU& msg);
  void OnOperateQishouhuFanpaiMsg(plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI& msg);
  void OnGameEndMsg(plovex::MSG_CSMJ_GAMEEND& msg) override;
  void OnOperateHaidiMsg(plovex::MSG_CSMJ_OPERATE_HAIDI& msg);
  void OnPickHaidiCardMsg(plovex::MSG_CSMJ_PICKHAIDICARD& msg);
  void OnPushHaidiCardMsg(plovex::MSG_CSMJ_PUSHHAIDICARD& msg);
  void OnShowBirdCardMsg(plovex::MSG_CSMJ_NIAOCARD& msg);

 protected:
  void OnOperationEffect(int code, int view) override;

 private:
  int startByte_ = 0;
};

}  // namespace CSMJ
