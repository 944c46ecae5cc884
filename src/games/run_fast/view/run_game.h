// The run-fast table (game 5006): turns the game server's notices into calls on its seats, top bar and end panel,
// shows the bomb payments, and plays the game's music, voices and effects.
#pragma once

#include <array>

#include "engine/scene/ref.h"
#include "games/run_fast/messages.h"
#include "games/run_fast/rules/card.h"
#include "games/run_fast/view/run_game_end.h"
#include "games/run_fast/view/run_player.h"
#include "games/run_fast/view/run_top.h"
#include "games/shedding/seated_table.h"

namespace PaoDeKuai {

class CHuNanRunGame : public shedding::SeatedTableT<CHuNanRunPlayer> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidRunFast;
  // Seconds between two dealt cards, before the remaining cards show, and before the end panel shows.
  static constexpr float kDealStep = 0.05f;
  static constexpr float kShowCardDelay = 1.0f;
  static constexpr float kShowEndDelay = 1.0f;

  static engine::Ref<CHuNanRunGame> create();
  CHuNanRunGame();

  // The game's own init, which calls the base's with its game and chairs.
  using CTableBase::init;
  virtual bool init();
  void startBKMusic(float dt) override;
  void OnEventUpdateTableBaseGold() override;
  void OnEventPhraseChat(ITablePlayer* player, int phraseId, const char* text) override;
  void OnEventResetGame() override;
  void PumpChatDlg() override;

  // Deals the cards to the local seat one by one, replacing what was still to deal.
  void SendHandCard(const Cards& cards);
  void ResetGame();

  // What tests read.
  CHuNanRunTop* top() const { return top_.get(); }
  CHuNanRunGameEnd* endPanel() const { return end_.get(); }

  // The notices of the game server.
  void OnSendCardMsg(MSG_HUNANRUN_SENDCARD& msg);
  void OnGameStartMsg(MSG_HUNANRUN_GAMESTART& msg);
  void OnPushCardMsg(MSG_HUNANRUN_PUSHCARD& msg);
  void OnShowCardMsg(MSG_HUNANRUN_SHOWCARD& msg);
  void OnGameEndMsg(MSG_HUNANRUN_GAMEEND& msg);
  void OnBoomMsg(MSG_HUNANRUN_BOOM& msg);
  void OnAutoMsg(MSG_HUNANRUN_AUTO& msg);
  void OnReconnectMsg(MSG_HUNANRUN_RECONNECT& msg);

 private:
  void OnSendHandCardTimer(float dt);
  void OnLordShowCardTimer(float dt);
  void OnShowGameEnd(float dt);
  void OnEndEvent(CHuNanRunGameEnd::EventType event);
  void StopTimers();
  void RemoveEndPanel();

  engine::Ref<CHuNanRunTop> top_;
  engine::Ref<CHuNanRunGameEnd> end_;
  MSG_HUNANRUN_SHOWCARD shown_;
  Cards toDeal_;
};

}  // namespace PaoDeKuai
