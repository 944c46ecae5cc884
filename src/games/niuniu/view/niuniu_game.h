// The NiuNiu table (game 5002): turns the game server's records into calls on its five seats, the phase banner, the
// banker roulette and the settlement display, and plays the game's music, voices and effects.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "games/common/end_buttons.h"
#include "games/niuniu/messages.h"
#include "games/niuniu/view/niuniu_player.h"
#include "games/niuniu/view/niuniu_tip.h"
#include "games/niuniu/view/seat_layout.h"
#include "table/table_base.h"

namespace NN {

class CNiuNiuGame : public CTableBase {
 public:
  static constexpr plovex::PID kGameId = static_cast<plovex::PID>(5002);
  static constexpr int kChairs = 5;
  // The deal: the first card's delay, the step between cards, and when the local cards turn after the last one.
  static constexpr float kFirstCardDelay = 1.0f;
  static constexpr float kCardStep = 0.1f;
  static constexpr float kShowMyCardAfter = 0.15f;
  // The roulette: about 20 steps a tenth of a second apart, slowing down.
  static constexpr int kRouletteSteps = 20;
  static constexpr float kRouletteStep = 0.1f;
  // The settlement: the win or lose animation's length, and the time a round of coins takes.
  static constexpr float kEndAnimationSeconds = 0.8333333f;
  static constexpr float kCoinRoundSeconds = 0.8f;
  static constexpr int kLoseCoins = 15;
  static constexpr int kWinCoins = 10;

  static engine::Ref<CNiuNiuGame> create();
  CNiuNiuGame();

  using CTableBase::init;
  virtual bool init();
  void OnEnter() override;
  void OnExit() override;
  void startBKMusic(float dt) override;
  void OnEventUserEnter(ITablePlayer* player, bool ready, bool playing, bool offline, bool local) override;
  void OnEventUserLeave(int viewSeat, int reserved) override;
  void OnEventUserDisconnect(ITablePlayer*) override {}
  void OnEventUserReconnect(ITablePlayer*) override {}
  void OnEventUserGoldUpdate(ITablePlayer* player) override;
  void OnEventUserReady(ITablePlayer* player) override;
  void OnEventUpdateTableBaseGold() override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventEFaceChat(ITablePlayer*, int) override {}
  void OnEventAudioChat(ITablePlayer* player, unsigned durationMs) override;
  void OnEventResetGame() override;
  void PumpChatDlg() override;

  // The seat view whose player has the user id or the chair, in view order; null when none.
  CNiuNiuPlayer* GetPlayerById(int userId) const;
  CNiuNiuPlayer* GetPlayerByChairId(int chair) const;
  // The seat of a server chair through CalcViewId; null for a chair that maps to no view.
  CNiuNiuPlayer* SeatOfChair(int chair) const;

  // The records of the game server.
  void OnSendCardMsg(plovex::MSG_NN_SENDCARD& msg);
  void OnQiangMsg(plovex::MSG_NN_QIANG& msg);
  void OnBankerMsg(plovex::MSG_NN_BANKER& msg);
  void OnDownChipMsg(plovex::MSG_NN_DOWNCHIP& msg);
  void OnDownChipFinishedMsg(plovex::MSG_NN_DOWNCHIP_FINISHED& msg);
  void OnShowCardMsg(plovex::MSG_NN_SHOWCARD& msg);
  void OnGameEndMsg(plovex::MSG_NN_GAMEEND& msg);
  void OnReconnectMsg(plovex::MSG_NN_RECONNECT& msg);
  void OnGameStateMsg(plovex::MSG_NN_GAMESTATE& msg);

  void ShowNNTipMsg(int tipType, bool flag);
  void HideNNTipMsg();
  void OnShowMyCard();

  // The roulette among the flagged chairs, and its steps.
  void OnSelectBanker(const std::string& candidateFlags);
  void DoSelectBanker();
  void OnSelectBankerFinished(engine::Node* layer);

  // The settlement (niuniu_game_end.cpp): each returns when the next part starts, in seconds from now.
  float DoGameEndAni(bool localWins);
  float DoLoseGold(float startTime, const std::vector<int>& deltas, int bankerChair);
  float DoWinGold(float startTime, const std::vector<int>& deltas, int bankerChair);
  void DoGameEndGoldText(const std::vector<int>& deltas);
  void PlayGoldSnd();
  void OnGameEndStart();
  void OnStartClick();
  void OnChangeTableClick();
  void OnShareClick();

  // What tests read.
  CNiuNiuPlayer* seat(int view) const;
  CNiuNiuTip* tip() const { return tip_.get(); }
  games::CEndButtons* endButtons() const { return endButtons_.get(); }
  engine::Label* baseScoreLabel() const { return baseScore_.get(); }
  engine::Node* effectLayer() const { return effectLayer_.get(); }
  engine::Node* cardLayer() const { return cardLayer_.get(); }
  engine::Node* rouletteLayer() const { return roulette_.get(); }
  const std::vector<int>& candidates() const { return candidates_; }
  int rouletteSteps() const { return steps_; }

 private:
  // Names the banker among the seats in the hand and opens the bets of the others.
  void NameBanker(int bankerChair, int betValue, bool byRoulette);
  void ShowBetBanner();
  // Restores a running hand from a restore record's per-chair lists; `local` also resumes the local seat's step.
  template <class Record>
  void RestoreHand(const Record& msg, bool local);
  // Runs a step after some seconds, as an action of the table, so that a reset stops it.
  void After(float seconds, std::function<void()> step);
  void ClearLayers();
  void ShowBaseScore();
  engine::Vec2 BubblePoint(int view) const;

  std::array<engine::Ref<CNiuNiuPlayer>, kViews> seats_;
  engine::Ref<games::CEndButtons> endButtons_;
  engine::Ref<CNiuNiuTip> tip_;
  engine::Ref<engine::Layer> dealLayer_;
  engine::Ref<engine::Layer> cardLayer_;
  engine::Ref<engine::Layer> effectLayer_;
  engine::Ref<engine::Label> baseScore_;
  engine::WeakRef<engine::Node> roulette_;
  Cards myCards_;
  int bankerChair_ = -1;
  int betValue_ = 0;
  std::vector<int> candidates_;
  int counter_ = 0;
  int steps_ = 0;
};

}  // namespace NN
