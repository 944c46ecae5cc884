// The local player's seat: the shedding hand with run-fast's checks, the opening rule of the first hand (the first
// play holds the three of spades), hints, and the pass it makes by itself when nothing in the hand beats the play.
#pragma once

#include "games/run_fast/messages.h"
#include "games/run_fast/rules/tip_help.h"
#include "games/run_fast/view/run_player.h"
#include "games/run_fast/view/run_push_btn.h"
#include "games/shedding/hand_seat.h"

namespace PaoDeKuai {

// The rules and records the local hand plays by.
using RunHandRules = shedding::HandRules<CTipHelp, MSG_HUNANRUN_PUSHCARD_REQUEST, MSG_HUNANRUN_AUTO_REQUEST>;

class CHuNanRunPlayer0 final : public shedding::HandSeatT<CHuNanRunPlayer, CHuNanRunPushBtn, RunHandRules> {
 public:
  static constexpr const char* kCannotPush = "game/hunanpaodekuai/cannotpush.png";
  static constexpr const char* kNoBigger = "game/hunanpaodekuai/nobig.png";
  static constexpr const char* kOpeningToast = "第一局游戏起手必须打出黑桃三！";
  // Seconds from a turn that nothing answers to the pass the seat makes.
  static constexpr float kPassDelay = 0.5f;

  void Reset() override;
  // A turn: `first` is the opening rule. Following with no answer hides the bar and passes after 0.5 s.
  void OnNextPushCard(bool lead, bool first) override;

  bool isFirstHandRule() const { return first_; }

 private:
  bool SelectionPasses(const Cards& selection) const override;
  void SendPlay(const Cards& cards) override;
  void RefusePlay(const Cards& selection) override;
  void OnPassDue() override;

  bool first_ = false;
};

}  // namespace PaoDeKuai
