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

class GameTable
    : public MJ::HunanTableOf<GameTable, plovex::CsmjNotices, CMJPlayer0, TableBackground, HuInfoPanel, GameEndPanel> {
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
