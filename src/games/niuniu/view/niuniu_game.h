// The NiuNiu table (game 5002): turns the game server's records into calls on its five seats, the phase banner, the
// banker roulette and the settlement display, and plays the game's music, voices and effects. What every banker table
// does alike (seats, layers, coins, scores, end buttons, chat bubbles) is the banker table's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/widget/label.h"
#include "games/banker/banker_table.h"
#include "games/niuniu/messages.h"
#include "games/niuniu/view/niuniu_player.h"
#include "games/niuniu/view/niuniu_tip.h"
#include "games/niuniu/view/seat_layout.h"

namespace NN {

class CNiuNiuGame : public games::CBankerTableOf<CNiuNiuPlayer> {
 public:
  static constexpr plovex::PID kGameId = static_cast<plovex::PID>(5002);
  // The roulette: about 20 steps a tenth of a second apart, slowing down.
  static constexpr int kRouletteSteps = 20;
  static constexpr float kRouletteStep = 0.1f;
  // The settlement: the win or lose animation's length, and the time a round of coins takes.
  static constexpr float kEndAnimationSeconds = 0.8333333f;

  static engine::Ref<CNiuNiuGame> create();
  CNiuNiuGame();

  using CTableBase::init;
  virtual bool init();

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

  // The local player's win or lose animation; returns when the coins start, in seconds from now.
  float DoGameEndAni(bool localWins);

  // What tests read.
  CNiuNiuTip* tip() const { return tip_.get(); }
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
  void ClearGameWidgets() override;
  std::string PhraseVoice(bool male, int index) const override;

  engine::Ref<CNiuNiuTip> tip_;
  engine::WeakRef<engine::Node> roulette_;
  Cards myCards_;
  int bankerChair_ = -1;
  int betValue_ = 0;
  std::vector<int> candidates_;
  int counter_ = 0;
  int steps_ = 0;
};

}  // namespace NN
