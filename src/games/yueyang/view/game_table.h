// The Yueyang mahjong table (game 6005): the Hunan table over the game's records, with its one-winner result sheet.
#pragma once

#include "games/mahjong/view/hunan_table.h"
#include "games/yueyang/messages.h"
#include "games/yueyang/view/game_end_panel.h"
#include "games/yueyang/view/mj_player0.h"

namespace YYMJ {

class GameTable : public MJ::HunanTable {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidYueyangMahjong;

  static engine::Ref<GameTable> create();
  GameTable();

  // The notices of the game server. The start carries no wild tiles: the table keeps those a return set.
  void OnGameStartMsg(plovex::MSG_YUEYANGMJ_GAMESTART& msg) { OnHandStart(MJ::HunanStart::Of(msg)); }
  void OnPushCardMsg(plovex::MSG_YUEYANGMJ_PUSHCARD& msg) { OnDiscard(MJ::HunanDiscard::Of(msg)); }
  void OnPickCardMsg(plovex::MSG_YUEYANGMJ_PICKCARD& msg) { OnDraw(MJ::HunanDraw::Of(msg)); }
  void OnOperateMsg(plovex::MSG_YUEYANGMJ_OPERATE& msg) { OnOffer(MJ::HunanOffer::Of(msg)); }
  void OnOperateNotifyMsg(plovex::MSG_YUEYANGMJ_OPERATE_NOTIFY& msg) { OnOperationDone(MJ::HunanNotice::Of(msg)); }
  void OnGameEndMsg(plovex::MSG_YUEYANGMJ_GAMEEND& msg);
  void OnReconnectMsg(plovex::MSG_YUEYANGMJ_RECONNECT& msg) { OnRestore(MJ::HunanRestore::Of(msg)); }
  void OnAutoMsg(plovex::MSG_YUEYANGMJ_AUTO& msg) { OnAuto(msg.chair.value(), msg.on.value()); }

  // What tests read.
  TableBackground* background() const { return static_cast<TableBackground*>(background_.get()); }
  GameEndPanel* endPanel() const { return static_cast<GameEndPanel*>(end_.get()); }

 protected:
  engine::Ref<MJ::HunanBackground> MakeBackground() override { return TableBackground::create(); }
  engine::Ref<MJ::HunanSeat> MakeSeat(int view) override;
  engine::Ref<MJ::BaseMJHuPanel> MakeHuPanel(const MJ::TingDisplay::TingParam& param, bool modal) override;
};

}  // namespace YYMJ
