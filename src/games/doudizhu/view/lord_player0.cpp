/*
 * Runs the local player's side of calling and playing. The call bar lives from OnNextCall until an
 * answer, a game start or a reset removes it; a click only sends the request, and the call sign
 * waits for OnUserCall. A play turn starts in OnNextPushCard, which searches for hints against the
 * last shown play unless the lead is free. SelectionPasses uses the same shared checker.
 */
#include "games/doudizhu/view/lord_player0.h"

#include "engine/action/interval_actions.h"
#include "games/doudizhu/messages.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "games/shedding/request_sink.h"

namespace DDZ {

void CLordPlayer0::Reset() {
  HandSeatT::Reset();
  RemoveCallBar();
}

void CLordPlayer0::OnGameStart() {
  HandSeatT::OnGameStart();
  RemoveCallBar();
}

void CLordPlayer0::OnUserCall(bool called, int kind) {
  CLordPlayer::OnUserCall(called, kind);
  RemoveCallBar();
}

void CLordPlayer0::OnNextCall(int kind) {
  CLordPlayer::OnNextCall(kind);
  // Clears a bar left from an earlier call turn, so that only one is ever held.
  RemoveCallBar();
  callBar_ = CLordCallBtn::Create(kind);
  if (!callBar_) {
    return;
  }
  callBar_->SetCallBack(CLordCallBtn::kAccept, [this](CLordCallBtn*) { OnCallBtnClick(); });
  callBar_->SetCallBack(CLordCallBtn::kDecline, [this](CLordCallBtn*) { OnCallPassClick(); });
  AddChild(callBar_);
}

void CLordPlayer0::OnCallBtnClick() {
  MSG_LORD_CALL_REQUEST request;
  request.accept = true;
  shedding::SendRequest(request);
  // Taking the bar away at once leaves no button for a second answer.
  RemoveCallBar();
}

void CLordPlayer0::OnCallPassClick() {
  MSG_LORD_CALL_REQUEST request;
  request.accept = false;
  shedding::SendRequest(request);
  RemoveCallBar();
}

void CLordPlayer0::OnNextPushCard(bool freeLead, bool cannotBeat) {
  BeginTurn(freeLead, cannotBeat);
  // On a free lead there is nothing to pass on or to beat, so both buttons go dead and cannotBeat
  // is not looked at.
  if (freeLead) {
    if (pushBar_) {
      pushBar_->SetBtnEnabled(CLordPushBtn::kPass, false);
      pushBar_->SetBtnEnabled(CLordPushBtn::kHint, false);
    }
    return;
  }
  if (cannotBeat) {
    HidePushBar();
    CannotPushEffect(kNoBigger);
  }
  SharedTipHelp().CalcTip(HeldCards());
}

void CLordPlayer0::CannotPushEffect(const char* picture) {
  auto sprite = ShowFading(picture);
  // Compares the text, not the pointer. Only the can't-beat picture leads to a pass; any other
  // just fades.
  if (sprite && std::string_view(picture) == kNoBigger) {
    PassWhenDone(sprite, engine::FadeOut::Create(kFadeSeconds));
  }
}

bool CLordPlayer0::SelectionPasses(const Cards& selection) const {
  if (selection.empty()) {
    return false;
  }
  if (freeLead_) {
    // The key is only an output GetCardType needs; a free lead takes any valid type.
    std::uint8_t key = 0;
    return CTipHelp::GetCardType(selection, key) != kTypeInvalid;
  }
  return SharedTipHelp().CheckWithCard(selection);
}

}  // namespace DDZ
