// The two-player national mahjong table (game 6001): the national table over the game's records, with the pass-win
// choice and its doubling, the hand's mission, the opponent's shown hand and its result panel.
#pragma once

#include <array>

#include "games/mahjong/view/national_readers.h"
#include "games/mahjong/view/national_result_panel.h"
#include "games/mahjong/view/national_table.h"
#include "games/national_2p/messages.h"
#include "games/national_2p/view/fan_panel.h"
#include "games/national_2p/view/guo_hu_panel.h"
#include "games/national_2p/view/hu_info_panel.h"
#include "games/national_2p/view/mission_panel.h"
#include "games/national_2p/view/mj_player0.h"
#include "games/national_2p/view/table_background.h"

namespace GB2PMJ {

// The one-line handlers translate a record with an MJ reader and give it to the base table. The
// handlers defined in the source file also touch the state below: the open pass-win choice, the
// badges and the mission.
class GameTable : public MJ::NationalTableOf<CMJPlayer0, HuInfoPanel, TableBackground> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidTwoPlayerMahjong;
  // Sizes fans_ and bounds the view numbers, so views run from 0 to 1.
  static constexpr int kChairs = 2;

  static engine::Ref<GameTable> create() { return Create<GameTable>(); }
  GameTable();

  bool init() override;

  // The notices of the game server.
  void OnGameStartMsg(plovex::MSG_GB2PMJ_GAMESTART& msg);
  void OnBuHuaDeliverMsg(plovex::MSG_GB2PMJ_BUHUA_DELIVER& msg) { MJ::ReplaceFlowers(*this, msg); }
  void OnBuHuaAnimationMsg(plovex::MSG_GB2PMJ_BUHUA_ANIMATION& msg);
  void OnPushCardMsg(plovex::MSG_GB2PMJ_PUSHCARD& msg) { OnDiscard(MJ::DiscardOf(msg)); }
  void OnPickCardMsg(plovex::MSG_GB2PMJ_PICKCARD& msg) { OnDraw(MJ::DrawOf(msg)); }
  void OnOperateMsg(plovex::MSG_GB2PMJ_OPERATE& msg) { OnOffer(MJ::OfferOf(msg)); }
  void OnOperateNotifyMsg(plovex::MSG_GB2PMJ_OPERATE_NOTIFY& msg) { OnOperationDone(MJ::NoticeOf(msg)); }
  void OnGameEndMsg(plovex::MSG_GB2PMJ_GAMEEND& msg);
  void OnReconnectMsg(plovex::MSG_GB2PMJ_RECONNECT& msg);
  void OnAutoMsg(plovex::MSG_GB2PMJ_AUTO& msg) { OnAuto(msg.chair.value(), msg.on.value()); }
  void OnGuoHuMsg(plovex::MSG_GB2PMJ_GUOHU& msg);
  void OnMissionComplete(plovex::MSG_GB2PMJ_MISSIONCOMPLETE& msg);
  void OnShowCards(plovex::MSG_GB2PMJ_SHOWCARDS& msg);

  // Replaces a panel that is still open; self selects the version with buttons and decides whether
  // the offers are kept.
  void ShowGuoHuPanel(bool self, const MJ::NationalOffers& offers, int fan, bool noDouble, bool pushTurn);
  // Works on the offers ShowGuoHuPanel kept. If the win was the only one, a double sends a pass;
  // otherwise nothing is sent and the local seat is prompted with the rest.
  void OnGuoHuSelected(bool hu, bool pushTurn);
  // Clears the panel and the kept offers together, so a later choice cannot use offers from an
  // earlier panel.
  void ClearGuoHuPanel() override;
  void OnResetGame() override;

  // What tests read.
  MJ::NationalResultPanel* endPanel() const { return static_cast<MJ::NationalResultPanel*>(end_.get()); }
  GuoHuPanel* guoHuPanel() const { return guoHu_.get(); }
  const MJ::NationalOffers& guoHuOffers() const { return guoHuOffers_; }
  // Gives null for a view outside 0 and 1, and also for a badge that could not be created.
  FanPanel* fanPanel(int view) const { return view >= 0 && view < kChairs ? fans_[view].get() : nullptr; }
  MissionPanel* missionPanel() const { return mission_.get(); }

 protected:
  // Always reports the offer as handled, even if the panel could not be created.
  bool OfferPassWin(MJ::NationalSeat* seat, const MJ::NationalOffers& offers, int fan, bool noDouble,
                    bool pushTurn) override;

 private:
  void ShowMission(const plovex::GB2PMJ_MISSION& mission);

  engine::Ref<GuoHuPanel> guoHu_;
  // Holds the full offers, the win included, while the local player's choice is open;
  // ChoosePassWin removes the win from its own copy.
  MJ::NationalOffers guoHuOffers_;
  // Indexed by view, not by chair. An entry can be null, so users check it first.
  std::array<engine::Ref<FanPanel>, kChairs> fans_;
  // Null until a hand brings a mission type that has a picture.
  engine::Ref<MissionPanel> mission_;
};

}  // namespace GB2PMJ
