// The Dou Di Zhu table (game 5001): turns the game server's notices into calls on its seats, top bar, mission banner
// and end panel, and plays the game's music, voices and effects.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/ref.h"
#include "games/doudizhu/messages.h"
#include "games/doudizhu/view/lord_bk.h"
#include "games/doudizhu/view/lord_game_end.h"
#include "games/doudizhu/view/lord_mission.h"
#include "games/doudizhu/view/lord_player.h"
#include "games/doudizhu/view/lord_top.h"
#include "games/shedding/hand_table.h"

namespace DDZ {

class CLordGame : public shedding::HandTableT<CLordPlayer, CLordGameEnd> {
 public:
  static constexpr plovex::PID kGameId = plovex::kPidDoudizhu;
  static engine::Ref<CLordGame> create();
  CLordGame();

  // The game's own init, which calls the base's with its game and chairs.
  using CTableBase::init;
  virtual bool init();
  void OnEventUpdateTableBaseGold() override;

  // What tests read.
  CLordTop* top() const { return top_.get(); }
  CLordMission* mission() const { return mission_.get(); }

  // The notices of the game server.
  void OnSendCardMsg(MSG_LORD_SENDCARD& msg);
  void OnCallLordMsg(MSG_LORD_CALL& msg);
  void OnGameStartMsg(MSG_LORD_GAMESTART& msg);
  void OnPushCardMsg(MSG_LORD_PUSHCARD& msg);
  void OnShowCardMsg(MSG_LORD_SHOWCARD& msg);
  void OnGameEndMsg(MSG_LORD_GAMEEND& msg);
  void OnAutoMsg(MSG_LORD_AUTO& msg);
  void OnReconnectMsg(MSG_LORD_RECONNECT& msg);
  void OnTaskFinished(MSG_LORD_CHECK_TASK& msg);

 private:
  // The deal's last card is in: the first caller may call.
  void OnDealt() override;
  // Removes the mission banner and resets the top bar.
  void OnHandReset() override;
  void NewMission(int type, int multiple, int value, engine::Vec2 at);

  engine::Ref<CLordTop> top_;
  engine::Ref<CLordMission> mission_;
  int firstCaller_ = -1;
};

}  // namespace DDZ
