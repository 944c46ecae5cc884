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
#include "games/shedding/hand_table.h"

namespace PaoDeKuai {

class CHuNanRunGame : public shedding::HandTableT<CHuNanRunPlayer, CHuNanRunGameEnd> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidRunFast;
  // Seconds before the end panel shows.
  static constexpr float kShowEndDelay = 1.0f;

  static engine::Ref<CHuNanRunGame> create();
  CHuNanRunGame();

  // The game's own init, which calls the base's with its game and chairs.
  using CTableBase::init;
  virtual bool init();
  void OnEventUpdateTableBaseGold() override;

  // Deals the cards to the local seat one by one, replacing what was still to deal.
  void SendHandCard(const Cards& cards) { DealToLocalSeat(cards); }
  void ResetGame() { ResetHand(); }

  // What tests read.
  CHuNanRunTop* top() const { return top_.get(); }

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
  void OnHandReset() override;

  engine::Ref<CHuNanRunTop> top_;
};

}  // namespace PaoDeKuai
