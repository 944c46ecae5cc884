// The TRSX table (game 5004): turns the game server's records into calls on its five seats, runs the arranging
// countdown, dims the table while the groups are revealed, plays the dealer girl and the end-of-hand animation, and
// restores a running hand; the seats, layers, coins, scores, end buttons and chat are the banker table's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/layout/armature.h"
#include "engine/scene/layer.h"
#include "engine/widget/digit_label.h"
#include "engine/widget/label.h"
#include "games/banker/banker_table.h"
#include "games/trsx/messages.h"
#include "games/trsx/view/seat_layout.h"
#include "games/trsx/view/tieren_player0.h"

namespace TRSX {

class CTieRenGame : public games::CBankerTableOf<CTieRenPlayer> {
 public:
  static constexpr plovex::PID kGameId = static_cast<plovex::PID>(5004);
  static constexpr float kArrangeSeconds = 20;
  // The end animation starts 2 s after the end record and lasts five sixths of a second.
  static constexpr float kEndAnimationDelay = 2.0f;
  static constexpr float kEndAnimationSeconds = 2.8333333f;

  static engine::Ref<CTieRenGame> create();
  CTieRenGame();

  using CTableBase::init;
  virtual bool init();
  void Update(float dt) override;

  void StartTimer(float seconds);
  void OnBankerMsg(plovex::MSG_TRSX_BANKER& msg);
  void OnSendCardMsg(plovex::MSG_TRSX_SENDCARD& msg);
  void OnMatchingCardMsg(plovex::MSG_TRSX_MATCHINGCARD& msg);
  void OnShowCardMsg(plovex::MSG_TRSX_SHOWCARD& msg);
  void OnShowStageScoreMsg(plovex::MSG_TRSX_SHOWSTAGESCORE& msg);
  void OnShowFinishMsg(plovex::MSG_TRSX_SHOWFINISH& msg);
  void OnBoomMsg(plovex::MSG_TRSX_GREAT& msg);
  void OnGameEndMsg(plovex::MSG_TRSX_GAMEEND& msg);
  void OnReconnectMsg(plovex::MSG_TRSX_RECONNECT& msg);
  void OnGameStateMsg(plovex::MSG_TRSX_GAMESTATE& msg);
  void OnShowMyCard();
  // Returns when the coins start, in seconds from now.
  float DoGameEndAni(int localDelta);
  void PlayGameEnd(int localDelta);
  void HideNNTipMsg() {}

  // What tests read.
  float timeLeft() const { return left_; }
  bool timerRunning() const { return running_; }
  engine::Sprite* timerBackground() const { return timerBk_.get(); }
  engine::DigitLabel* timerLabel() const { return timerLabel_.get(); }
  engine::Node* dimmer() const { return dimmer_.get(); }
  engine::Armature* girl() const { return girl_.get(); }
  engine::Node* mainLayer() const { return main_.get(); }

 private:
  void ClearGameWidgets() override;
  std::string PhraseVoice(bool male, int index) const override;
  void ShowTimer(bool shown);
  void StopTimer();
  void OnGirlMovement(engine::Armature* girl, engine::MovementEvent event, const std::string& movement);
  // The groups a restore record says a playing chair has shown, with the stage scores beside them.
  template <class Record>
  void RestoreShown(const Record& msg, int chair, CTieRenPlayer& at);

  engine::Ref<engine::Layer> main_;
  engine::Ref<engine::ColorLayer> dimmer_;
  engine::Ref<engine::Sprite> timerBk_;
  engine::Ref<engine::DigitLabel> timerLabel_;
  engine::Ref<engine::Armature> girl_;
  Cards myCards_;
  float left_ = 0;
  bool running_ = false;
  bool firstShown_ = false;
  bool girlAgain_ = false;
};

}  // namespace TRSX
