/*
 * Runs the local player's turn: a lead waits for the player's choice, while a follow searches for
 * answers and passes by itself when there are none. The opening flag arrives with the turn and is
 * cleared when a play is sent; while it stands, a selection must hold the three of spades.
 */
#include "games/run_fast/view/run_player0.h"

#include <algorithm>

#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "games/run_fast/messages.h"
#include "games/run_fast/view/shared_tip_help.h"
#include "ui/toast.h"

namespace PaoDeKuai {

namespace {

bool HoldsThreeOfSpades(const Cards& cards) {
  return std::find(cards.begin(), cards.end(), kThreeOfSpades) != cards.end();
}

}  // namespace

void CHuNanRunPlayer0::Reset() {
  HandSeatT::Reset();
  first_ = false;
  SetAlarm(false);
}

void CHuNanRunPlayer0::OnNextPushCard(bool lead, bool first) {
  BeginTurn(lead, first);
  first_ = first;
  if (lead) {
    if (pushBar_) {
      pushBar_->SetBtnEnabled(CHuNanRunPushBtn::kHint, false);
    }
    return;
  }
  SharedTipHelp().CalcTip(HeldCards());
  if (SharedTipHelp().tips().empty()) {
    HidePushBar();
    PassWhenDone(engine::Node::Create(), engine::Delay::Create(kPassDelay));
  }
}

bool CHuNanRunPlayer0::SelectionPasses(const Cards& selection) const {
  if (selection.empty()) {
    return false;
  }
  std::uint8_t key = 0;
  // Caught cards still count as held, because the last-cards types pass only as the whole hand: a
  // three with one passes with four caught and none left beside them, but not with one more.
  const int left = static_cast<int>(handCards_.size() + caughtCards().size());
  if (first_) {
    return HoldsThreeOfSpades(selection) && CTipHelp::GetCardType(selection, key, left) != kTypeInvalid;
  }
  if (freeLead_) {
    return CTipHelp::GetCardType(selection, key, left) != kTypeInvalid;
  }
  return SharedTipHelp().CheckWithCard(selection);
}

void CHuNanRunPlayer0::RefusePlay(const Cards& selection) {
  if (first_ && !HoldsThreeOfSpades(selection)) {
    const engine::Size w = Win();
    if (engine::Scene* scene = engine::Director::instance().RunningScene()) {
      ui::CToast::makeText(scene, kOpeningToast, {0, 0}, {w.width / 2, w.height / 2 - 85}, engine::kWhite, 26, 0,
                           ui::CToast::kFadeInPlace, 1.0f);
    }
  }
  ShowFading(kCannotPush);
}

void CHuNanRunPlayer0::SendPlay(const Cards& cards) {
  first_ = false;
  HandSeatT::SendPlay(cards);
}

void CHuNanRunPlayer0::OnPassDue() {
  ShowFading(kNoBigger);
  PassCard();
  SendPass();
}

}  // namespace PaoDeKuai
