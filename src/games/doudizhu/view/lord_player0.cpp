#include "games/doudizhu/view/lord_player0.h"

#include "engine/action/interval_actions.h"
#include "games/doudizhu/messages.h"
#include "games/doudizhu/view/shared_tip_help.h"
#include "games/shedding/request_sink.h"

namespace DDZ {

void CLordPlayer0::SetRequestSink(RequestSink sink) {
  shedding::SetRequestSink(std::move(sink));
}

CLordPlayer0::~CLordPlayer0() {
  ResetSharedTipHelp();
}

void CLordPlayer0::Reset() {
  HandSeatT::Reset();
  RemoveCallBar();
  ResetSharedTipHelp();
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
  if (freeLead) {
    if (pushBar_) {
      pushBar_->SetBtnEnabled(CLordPushBtn::kPass, false);
      pushBar_->SetBtnEnabled(CLordPushBtn::kHint, false);
    }
    return;
  }
  if (cannotBeat) {
    if (pushBar_) {
      pushBar_->SetVisible(false);
    }
    CannotPushEffect(kNoBigger);
  }
  Cards hand;
  for (const auto& card : handCards_) {
    hand.push_back(card->card());
  }
  for (const auto& card : caughtCards()) {
    hand.push_back(card->card());
  }
  SharedTipHelp().CalcTip(hand);
}

void CLordPlayer0::CannotPushEffect(const char* picture) {
  auto sprite = ShowFading(picture);
  if (sprite && std::string_view(picture) == kNoBigger) {
    PassWhenDone(sprite, engine::FadeOut::Create(kFadeSeconds));
  }
}

bool CLordPlayer0::SelectionPasses(const Cards& selection) const {
  if (selection.empty()) {
    return false;
  }
  if (freeLead_) {
    std::uint8_t key = 0;
    return CTipHelp::GetCardType(selection, key) != kTypeInvalid;
  }
  return SharedTipHelp().CheckWithCard(selection);
}

bool CLordPlayer0::NextHint(Cards& hint) {
  return SharedTipHelp().Tip(hint);
}

void CLordPlayer0::SendPlay(const Cards& cards) {
  MSG_LORD_PUSHCARD_REQUEST request;
  request.cards = std::string(cards.begin(), cards.end());
  shedding::SendRequest(request);
}

void CLordPlayer0::SendPass() {
  shedding::SendRequest(MSG_LORD_PUSHCARD_REQUEST());
}

void CLordPlayer0::SendAutoOff() {
  MSG_LORD_AUTO_REQUEST request;
  request.on = false;
  shedding::SendRequest(request);
}

}  // namespace DDZ
