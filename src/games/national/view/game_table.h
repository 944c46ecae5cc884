// The national mahjong table (game 6030, four seats): the national table over the game's records, with the round
// and seat winds, the drawn game announced on the table and its four-player result panel.
#pragma once

#include "games/mahjong/view/cpg_animation.h"
#include "games/mahjong/view/national_readers.h"
#include "games/mahjong/view/national_table.h"
#include "games/national/messages.h"
#include "games/national/view/hu_info_panel.h"
#include "games/national/view/mj_player0.h"
#include "games/national/view/table_background.h"

namespace GBMJ {

class GameEndPanel;

class GameTable : public MJ::NationalTableOf<CMJPlayer0, HuInfoPanel, TableBackground> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidNationalMahjong;
  static constexpr int kChairs = 4;

  static engine::Ref<GameTable> create() { return Create<GameTable>(); }
  GameTable();

  bool init() override;
  void OnResetGame() override;
  void Update(float dt) override;

  // The notices of the game server.
  void OnGameStartMsg(plovex::MSG_GBMJ_GAMESTART& msg);
  void OnBuHuaMsg(plovex::MSG_GBMJ_BUHUA& msg) { MJ::ReplaceFlowers(*this, msg); }
  void OnPushCardMsg(plovex::MSG_GBMJ_PUSHCARD& msg) { OnDiscard(MJ::DiscardOf(msg)); }
  void OnPickCardMsg(plovex::MSG_GBMJ_PICKCARD& msg) { OnDraw(MJ::DrawOf(msg)); }
  void OnOperateMsg(plovex::MSG_GBMJ_OPERATE& msg) { OnOffer(MJ::OfferOf(msg)); }
  void OnOperateNotifyMsg(plovex::MSG_GBMJ_OPERATE_NOTIFY& msg) { OnOperationDone(MJ::NoticeOf(msg)); }
  void OnGameEndMsg(plovex::MSG_GBMJ_GAMEEND& msg);
  void OnReconnectMsg(plovex::MSG_GBMJ_RECONNECT& msg);
  void OnAutoMsg(plovex::MSG_GBMJ_AUTO& msg) { OnAuto(msg.chair.value(), msg.on.value()); }

  // What tests read.
  GameEndPanel* endPanel() const;
  MJ::CPGAnimation* tableAnimation() const { return animation_.get(); }

 private:
  void PlaceWinds(int bankerChair, int roundWind);

  engine::Ref<MJ::CPGAnimation> animation_;
};

}  // namespace GBMJ
