// The banker game's table (game 5003): thirty chairs, one banker, three doors to bet on. It follows the server's
// round phase by phase, keeps the round's bets, seats players on the seven visible seats and drives the board.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/tyg/messages.h"
#include "games/tyg/rules/round.h"
#include "games/tyg/view/tyg_board.h"
#include "table/table_base.h"
#include "ui/tip_dialog.h"

namespace TYG {

// The round's phases as the table stores them.
enum Phase : int {
  kPhaseFree = 0,
  kPhaseStart = 1,
  kPhaseBetting = 2,
  kPhaseDice = 3,
  kPhaseDealing = 4,
  kPhaseReveal = 5,
  kPhaseCompare = 6,
  kPhaseSettlement = 7,
};

// Bet results of the server that refuse the bet.
enum BetResult : int { kBetNoGold = 1, kBetOverLimit = 2, kBetBankerLeft = 3 };

class CTYGMJGame : public CTableBase {
 public:
  static constexpr plovex::PID kGameId = static_cast<plovex::PID>(5003);
  static constexpr int kBettingSeconds = 15;
  static constexpr int kToastCoolDown = 3;
  static constexpr int kMaxAnimatedBets = 40;

  struct PendingBet {
    int door;
    int chip;
    int chair;
  };

  static engine::Ref<CTYGMJGame> create();
  CTYGMJGame();
  ~CTYGMJGame() override;

  using CTableBase::init;
  virtual bool init();
  void OnExit() override;
  void startBKMusic(float dt) override;
  void onBackKeyClicked() override;
  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUserLeave(int viewSeat, int reserved) override;
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override;
  void PumpChatDlg() override;
  bool touchBegan(const engine::Touch& touch) override;
  void touchEnded(const engine::Touch& touch) override;

  virtual void OnStand();
  virtual void timeOnce(float dt);

  // The server's records.
  void OnGameFreeMsg(plovex::MSG_TYG_GAME_FREE& msg);
  void OnGameStartMsg(plovex::MSG_TYG_GAME_STAR& msg);
  void OnGameBetMsg(plovex::MSG_TYG_GAME_BET& msg);
  void OnGameTouZiMsg(plovex::MSG_TYG_GAME_TOUZI& msg);
  void OnGameSendCardMsg(plovex::MSG_TYG_GAME_FAPAI& msg);
  void OnGameCuoCardMsg(plovex::MSG_TYG_GAME_CUOCARD& msg);
  void OnGameBiJiaoMsg(plovex::MSG_TYG_GAME_BIJIAOCARD& msg);
  void OnGameEndMsg(plovex::MSG_TYG_GAME_END& msg);
  void OnGameVillageMsg(plovex::MSG_TYG_ZhuangList& msg);
  void OnGameReconnectMsg(plovex::MSG_TYG_RECONNECT& msg);
  void OnUpDateTjListMsg(plovex::MSG_TYG_TongJiList& msg);
  void OnBetDownMsg(plovex::MSG_TYG_GAME_BETDOWN& msg);
  void OnUpDateChairMsg(plovex::MSG_TYG_ChairDate& msg);
  void OnUpdateViewChair(plovex::MSG_TYG_updateViewChair& msg);
  void OnUpZhuangIsWin(plovex::MSG_TYG_isBankerWin& msg);
  void OnUpdateMoveGold(plovex::MSG_TYG_UpDateGold& msg);
  using CTableBase::OnGameEnd;
  void OnGameEnd(plovex::MSG_TYG_StopGame& msg);
  void OnBestDown(plovex::MSG_TYG_BESTDOWN& msg);
  void OnUserleave(plovex::MSG_TYG_userleave& msg);

  // What tests read.
  CTYGBK* board() const { return board_.get(); }
  int phase() const { return phase_; }
  int bankerChair() const { return banker_; }
  int ownChair() const { return ownChair_; }
  const std::array<int, kDoors>& doorTotals() const { return totals_; }
  const Stakes& bets() const { return bets_; }
  const std::array<bool, kDoors>& doorResults() const { return doorResults_; }
  const std::vector<int>& presentChairs() const { return present_; }
  const std::array<int, kSeats>& seatChairs() const { return seats_; }
  const std::vector<PendingBet>& pendingBets() const { return pending_; }
  int toastCoolDown() const { return toastCoolDown_; }
  ui::CTipDialog* rechargeDialog() const { return recharge_.get(); }

 private:
  // The touch areas of the table, tested in this order: the visible seats, the own seat, the banker, the outside box.
  enum Area : int { kAreaNone = -1, kAreaSeat1 = 0, kAreaOwnSeat = 10, kAreaBanker = 11, kAreaOutside = 12 };
  int AreaAt(engine::Vec2 point) const;
  void ReseteDate();
  // Nobody banks while the banker chair is none: the local player is then no banker either.
  bool IsLocalBanker() const { return IsChair(banker_) && banker_ == ownChair_; }
  void ShowOwnStakes();
  void SendLeave();
  // The present chairs but the banker, richest first.
  std::vector<int> OthersByGold() const;

  engine::Ref<CTYGBK> board_;
  int phase_ = kPhaseFree;
  int banker_ = kNoChair;
  int ownChair_ = kNoChair;
  std::array<int, kDoors> totals_{};
  std::array<int, kDoors> spare_{};
  Stakes bets_{};
  std::array<bool, kDoors> doorResults_{};
  std::vector<int> present_;
  static constexpr std::array<int, kChairs> NoChairs() {
    std::array<int, kChairs> chairs{};
    chairs.fill(kNoChair);
    return chairs;
  }
  // The chair of the player last seated at each view seat, to forget one that a newcomer replaced.
  std::array<int, kChairs> chairAtView_ = NoChairs();
  std::array<int, kSeats> seats_{};
  std::vector<std::uint8_t> goldMoves_;
  int toastCoolDown_ = 0;
  int betHold_ = 0;
  std::vector<std::uint8_t> spareBytes_;
  engine::WeakRef<ui::CTipDialog> recharge_;
  std::vector<PendingBet> pending_;
};

}  // namespace TYG
