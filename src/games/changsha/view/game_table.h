// The Changsha mahjong table (game 6004): the Hunan table over the game's records, with its opening-hand wins, the
// last tile, the bird and its result panel.
#pragma once

#include "games/changsha/messages.h"
#include "games/changsha/view/game_end_panel.h"
#include "games/changsha/view/hu_info_panel.h"
#include "games/changsha/view/mj_player.h"
#include "games/changsha/view/table_background.h"
#include "games/mahjong/view/hunan_table.h"

namespace CSMJ {

class GameTable : public MJ::HunanTable {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidChangshaMahjong;

  static engine::Ref<GameTable> create();
  GameTable();

  // The notices of the game server.
  void OnGameStartMsg(plovex::MSG_CSMJ_GAMESTART& msg);
  void OnPushCardMsg(plovex::MSG_CSMJ_PUSHCARD& msg) { OnDiscard(MJ::HunanDiscard::Of(msg)); }
  void OnPickCardMsg(plovex::MSG_CSMJ_PICKCARD& msg) { OnDraw(MJ::HunanDraw::Of(msg)); }
  void OnOperateMsg(plovex::MSG_CSMJ_OPERATE& msg) { OnOffer(MJ::HunanOffer::Of(msg)); }
  void OnOperateNotifyMsg(plovex::MSG_CSMJ_OPERATE_NOTIFY& msg) { OnOperationDone(MJ::HunanNotice::Of(msg)); }
  void OnOperateQishouhuMsg(plovex::MSG_CSMJ_OPERATE_QISHOU& msg);
  void OnOperateQishouhuFanpaiMsg(plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI& msg);
  void OnGameEndMsg(plovex::MSG_CSMJ_GAMEEND& msg);
  void OnReconnectMsg(plovex::MSG_CSMJ_RECONNECT& msg) { OnRestore(MJ::HunanRestore::Of(msg)); }
  void OnOperateHaidiMsg(plovex::MSG_CSMJ_OPERATE_HAIDI& msg);
  void OnPickHaidiCardMsg(plovex::MSG_CSMJ_PICKHAIDICARD& msg);
  void OnPushHaidiCardMsg(plovex::MSG_CSMJ_PUSHHAIDICARD& msg);
  void OnShowBirdCardMsg(plovex::MSG_CSMJ_NIAOCARD& msg);
  void OnAutoMsg(plovex::MSG_CSMJ_AUTO& msg) { OnAuto(msg.chair.value(), msg.on.value()); }

  // What tests read.
  TableBackground* background() const { return static_cast<TableBackground*>(background_.get()); }
  GameEndPanel* endPanel() const { return static_cast<GameEndPanel*>(end_.get()); }

 protected:
  engine::Ref<MJ::HunanBackground> MakeBackground() override { return TableBackground::create(); }
  engine::Ref<MJ::HunanSeat> MakeSeat(int view) override;
  engine::Ref<MJ::BaseMJHuPanel> MakeHuPanel(const MJ::TingDisplay::TingParam& param, bool modal) override {
    return HuInfoPanel::create(param, modal);
  }
  void OnOperationEffect(int code, int view) override;

 private:
  int startByte_ = 0;
};

}  // namespace CSMJ
