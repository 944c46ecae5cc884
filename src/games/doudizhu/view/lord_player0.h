// The local player's seat: the shedding hand with Dou Di Zhu's call bar, its play checks and hints, and the
// can't-beat pass the server announces. It checks a selection before sending it.
#pragma once

#include "games/doudizhu/messages.h"
#include "games/doudizhu/rules/tip_help.h"
#include "games/doudizhu/view/lord_call_btn.h"
#include "games/doudizhu/view/lord_player.h"
#include "games/doudizhu/view/lord_push_btn.h"
#include "games/shedding/hand_seat.h"

namespace DDZ {

// The rules and records the local hand plays by.
using LordHandRules = shedding::HandRules<CTipHelp, MSG_LORD_PUSHCARD_REQUEST, MSG_LORD_AUTO_REQUEST>;

class CLordPlayer0 final : public shedding::HandSeatT<CLordPlayer, CLordPushBtn, LordHandRules> {
 public:
  static constexpr const char* kCannotPush = "game/Lord/cannotpush.png";
  static constexpr const char* kNoBigger = "game/Lord/nobig.png";

  void Reset() override;
  void OnGameStart() override;
  void OnUserCall(bool called, int kind) override;
  void OnNextCall(int kind) override;
  // A turn; `cannotBeat` (from the server) hides the bar and passes once the can't-beat picture has faded.
  void OnNextPushCard(bool freeLead, bool cannotBeat) override;

  void OnCallBtnClick();
  void OnCallPassClick();
  void CannotPushEffect(const char* picture);

  CLordCallBtn* callBar() const { return callBar_.get(); }

 private:
  bool SelectionPasses(const Cards& selection) const override;
  void RemoveCallBar() { Drop(callBar_); }

  engine::Ref<CLordCallBtn> callBar_;
};

}  // namespace DDZ
