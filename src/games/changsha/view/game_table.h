// The Changsha mahjong table (game 6004): turns the game server's notices into calls on its four seats, the
// background, the ready-hand display and the end panel, and plays the game's music, voices and effects.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/changsha/messages.h"
#include "games/changsha/view/game_end_panel.h"
#include "games/changsha/view/hu_info_panel.h"
#include "games/changsha/view/mj_player.h"
#include "games/changsha/view/table_background.h"
#include "games/mahjong/view/cpg_animation.h"
#include "games/mahjong/view/ting_display.h"
#include "table/table_base.h"
#include "ui/button.h"

namespace CSMJ {

class GameTable : public CTableBase {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidChangshaMahjong;
  static constexpr int kChairs = 4;
  // The deal's step, and each of the three closing steps after it.
  static constexpr float kDealStep = 0.3f;
  static constexpr float kCloseStep = 0.3f;

  static engine::Ref<GameTable> create();
  GameTable();
  ~GameTable() override;

  using CTableBase::init;
  virtual bool init();
  void OnExit() override;
  void startBKMusic(float dt) override;
  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUserLeave(int viewSeat, int reserved) override;
  void OnEventUserDisconnect(ITablePlayer* player) override;
  void OnEventUserReconnect(ITablePlayer* player) override;
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventUserReady(ITablePlayer* player) override;
  void OnEventUpdateTableBaseGold() override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventEFaceChat(ITablePlayer*, int) override {}
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override;
  void PumpChatDlg() override;

  // The seat whose player sits on the chair; null for a chair nobody sits on (and for -1).
  MJPlayer* GetPlayerByChairId(int chair) const;

  // The notices of the game server.
  void OnGameStartMsg(plovex::MSG_CSMJ_GAMESTART& msg);
  void OnPushCardMsg(plovex::MSG_CSMJ_PUSHCARD& msg);
  void OnPickCardMsg(plovex::MSG_CSMJ_PICKCARD& msg);
  void OnOperateMsg(plovex::MSG_CSMJ_OPERATE& msg);
  void OnOperateNotifyMsg(plovex::MSG_CSMJ_OPERATE_NOTIFY& msg);
  void OnOperateQishouhuMsg(plovex::MSG_CSMJ_OPERATE_QISHOU& msg);
  void OnOperateQishouhuFanpaiMsg(plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI& msg);
  void OnGameEndMsg(plovex::MSG_CSMJ_GAMEEND& msg);
  void OnReconnectMsg(plovex::MSG_CSMJ_RECONNECT& msg);
  void OnOperateHaidiMsg(plovex::MSG_CSMJ_OPERATE_HAIDI& msg);
  void OnPickHaidiCardMsg(plovex::MSG_CSMJ_PICKHAIDICARD& msg);
  void OnPushHaidiCardMsg(plovex::MSG_CSMJ_PUSHHAIDICARD& msg);
  void OnShowBirdCardMsg(plovex::MSG_CSMJ_NIAOCARD& msg);
  void OnAutoMsg(plovex::MSG_CSMJ_AUTO& msg);

  // The local seat selected a hand tile: its ready-hand panel, when the ting list has one.
  void OnPlayerSelectCard(MJCard* card);
  // Clears the seats, the background's hand and the end panel and ready-hand display.
  void OnResetGame();

  // What tests read.
  MJPlayer* seat(int view) const;
  TableBackground* background() const { return background_.get(); }
  GameEndPanel* endPanel() const { return end_.get(); }
  MJ::BaseMJHuPanel* huPanel() const { return ting_.panel(); }
  ui::CButton* tingButton() const { return ting_.button(); }
  MJ::CPGAnimation* centreAnimation() const { return centre_.get(); }
  const std::vector<MJ::TingDisplay::TingParam>& tingList() const { return ting_.list(); }
  int bankerView() const { return bankerView_; }
  std::uint8_t wildTile() const { return wild_; }
  int remainingTiles() const { return remaining_; }
  bool dealing() const;

 private:
  void OnSendHandCardTimer(float dt);
  void OnMyCardClosed();
  void OnMyCardOpend();
  void OnSelLaiziAni();
  void StopDeal();
  void PlayPushCardSndEffect(int tile, bool male);
  void PlayOperSndEffect(int code, bool male);
  void PlayGameEndSndEffect(int kind, MJPlayer* seat);
  void PlayOperEffect(int code, int view);
  void ApplyTingParamsOnPickCard(const trivem::VectorT<plovex::CSMJ_TING_PARAM>& list, bool huOffered);
  void ClearTingDisplayInfo();
  void OnEndEvent(GameEndPanel::EventType event);
  // Lays a chair's melds and hand open, with the winning tile last (after a bird or at the end).
  void RevealChair(int chair, const std::vector<plovex::CSMJ_OPERATE>& melds, std::string_view hand, int winningTile);
  void Light(MJPlayer* seat);
  void CoverReadyMarks(bool covered);
  void PlaySound(const std::string& file);

  std::array<engine::Ref<MJPlayer>, kChairs> seats_;
  engine::Ref<TableBackground> background_;
  engine::Ref<GameEndPanel> end_;
  int bankerView_ = -1;
  int startByte_ = 0;
  std::uint8_t wild_ = 0;
  std::uint8_t second_ = 0;
  Tiles dealBuffer_;
  std::array<int, kChairs> dealCounts_{};
  int remaining_ = 0;
  MJ::TingDisplay ting_;
  engine::Ref<MJ::CPGAnimation> centre_;
};

}  // namespace CSMJ
