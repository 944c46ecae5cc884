/*
 * Turns each turn notice into buttons and each tap into a request. OnUserSelect stores the bet to
 * answer in last_ and lastLooked_, and the click handlers later compute their amounts from those
 * fields, looked_ and the chip unit, so a notice has to come before the taps it prices. Handlers
 * update the view right after sending, without waiting for an answer; ShowSelectMsg then adds what
 * a report still has to change. An automatic turn goes through the same handlers after a delay.
 */
#include "games/pin_san_zhang/view/tieren_player0.h"

#include <string>

#include "engine/action/composite_actions.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "games/common/gold_text.h"
#include "games/common/screen.h"
#include "games/pin_san_zhang/messages.h"
#include "games/pin_san_zhang/view/requests.h"
#include "games/pin_san_zhang/view/texts.h"
#include "table/table_environment.h"

namespace PSANZHANG {

namespace {

constexpr float kButtonFromHead = 230;
constexpr int kBarZ = 10;
constexpr int kAutoTag = 0x5053;

}  // namespace

// Reads looked_ at the moment of the call, so the same last bet can give another amount once the
// player has looked. Labels, requests and chips take their amount from here to stay in step.
int CTieRenPlayer0::CallAmountNow() const {
  return CallAmount(last_, lastLooked_, looked_, chipUnit());
}

void CTieRenPlayer0::OnGameStart() {
  CTieRenPlayer::OnGameStart();
}

bool CTieRenPlayer0::touchBegan(const engine::Touch& touch) {
  CTieRenPlayer::touchBegan(touch);
  return true;
}

void CTieRenPlayer0::Reset() {
  CTieRenPlayer::Reset();
  CloseRaiseBar();
  Drop(bar_);
  Drop(look_);
  Drop(show_);
  // A delayed automatic action left running could find the next hand's bar and act on it.
  StopActionByTag(kAutoTag);
}

// Fills the slot with a new button, dropping the old one first so that repeated calls don't stack
// buttons. The look and show buttons share one place: with the head at x = 100 both stand at x =
// 330, as the offset is not scaled. If the picture gives no button, the slot stays empty and null
// is returned.
ui::CButton* CTieRenPlayer0::PutButton(engine::Ref<ui::CButton>& slot, const char* picture,
                                       void (CTieRenPlayer0::*click)()) {
  Drop(slot);
  slot = ui::CButton::create(picture);
  if (!slot) {
    return nullptr;
  }
  slot->m_nPressStyle = ui::CButton::kPressShrink;
  const engine::Vec2 bk = GetHeadBKPos();
  slot->SetScale(games::S());
  slot->SetPosition(bk.x + kButtonFromHead, bk.y);
  slot->setButtonEvent(ui::CButton::kClicked, [this, click](ui::CButton::BtEvent) { (this->*click)(); });
  AddChild(slot, kBarZ);
  return slot.get();
}

void CTieRenPlayer0::OnUserSelect(bool myTurn, int last, bool lastLooked, int round, bool autoAct, bool noRaise) {
  if (!IsGaming()) {
    return;
  }
  // A visible head shadow means the seat is out, so no control is offered.
  if (headShadow() != nullptr && headShadow()->IsVisible()) {
    Drop(look_);
    return;
  }
  Drop(look_);
  // The bar is kept between notices, so each branch below must set the visibility of both button
  // groups and not rely on how the bar was created.
  if (!bar_) {
    bar_ = CPSZSelectBtn::Create(myTurn && !autoCall_, last, chipUnit(), looked_, lastLooked);
    if (!bar_) {
      return;
    }
    AddChild(bar_, kBarZ);
  }
  // OnBatClick hides the bar without dropping it; the next notice has to bring it back.
  bar_->SetVisible(true);
  // Both fields must be stored before CallAmountNow reads them, or the labels would show the
  // previous bet's amount.
  last_ = last;
  lastLooked_ = lastLooked;
  const std::string call = games::GetGoldText(CallAmountNow());
  if (!myTurn || autoCall_) {
    // Covers each type numbered from kFold to kCall, so the enum's order matters here.
    for (int type = CPSZSelectBtn::kFold; type <= CPSZSelectBtn::kCall; ++type) {
      bar_->SetBtnVisible(type, false);
    }
    bar_->SetBtnVisible(CPSZSelectBtn::kFoldOutOfTurn, true);
    bar_->SetBtnVisible(CPSZSelectBtn::kAutoCall, true);
    bar_->SetCallBack(CPSZSelectBtn::kFoldOutOfTurn, [this] { OnJustFoldClick(); });
    bar_->SetCallBack(CPSZSelectBtn::kAutoCall, [this] { OnAutoClick(); });
    bar_->SetSprAuto(autoCall_);
    if (autoCall_) {
      bar_->autoTextLabel()->SetString("取消跟注");
    }
    bar_->autoAmountLabel()->SetString(call);
  } else {
    for (int type = CPSZSelectBtn::kFold; type <= CPSZSelectBtn::kCall; ++type) {
      bar_->SetBtnVisible(type, true);
    }
    bar_->SetCallBack(CPSZSelectBtn::kFold, [this] { OnFoldClick(); });
    bar_->SetCallBack(CPSZSelectBtn::kRaise, [this] { OnRaiseClick(); });
    bar_->SetCallBack(CPSZSelectBtn::kCompare, [this] { OnBatClick(); });
    bar_->SetCallBack(CPSZSelectBtn::kCall, [this] { OnCallClick(); });
    bar_->SetBtnEnabled(CPSZSelectBtn::kCompare, round >= kFirstCompareRound);
    // With noRaise the call is barred along with the raise, which is why AutoDelay compares in
    // that case.
    if (noRaise) {
      bar_->SetBtnEnabled(CPSZSelectBtn::kRaise, false);
      bar_->SetBtnEnabled(CPSZSelectBtn::kCall, false);
    }
    if (RaiseBarred(last, lastLooked, chipUnit())) {
      bar_->SetBtnEnabled(CPSZSelectBtn::kRaise, false);
    }
    bar_->SetBtnVisible(CPSZSelectBtn::kFoldOutOfTurn, false);
    bar_->SetBtnVisible(CPSZSelectBtn::kAutoCall, false);
    bar_->GetLableCall()->SetString("跟注" + call);
    bar_->GetLableBat()->SetString("比牌" + call);
  }
  if (!looked_) {
    PutButton(look_, "game/zhajinhua/btn/lookBtn.png", &CTieRenPlayer0::OnLookClick);
  }
  if (autoAct && myTurn) {
    // The tag lets Reset and CleanSelectBtn(true) cancel the action during the delay.
    auto step = engine::Sequence::Create(
        {engine::Delay::Create(kAutoDelay), engine::Call::Create([this, noRaise] { AutoDelay(noRaise); })});
    step->SetTag(kAutoTag);
    RunAction(step);
  }
}

void CTieRenPlayer0::AutoDelay(bool noRaise) {
  // A fold or the hand's end in the meantime took the bar away: there is nothing left to act on.
  if (!bar_ || !IsStillIn()) {
    return;
  }
  if (noRaise) {
    OnBatClick();
  } else {
    OnCallClick();
  }
  StopTimer();
}

// A fold is sent as looked even if the player has not looked: with looked_ false it carries looked
// = true and amount -1.
void CTieRenPlayer0::SendAct(int action, int amount) {
  MSG_PSANZHANG_SUREACT_REQUEST request;
  request.reserved1 = 0;
  request.action = action;
  request.looked = action == kActFold ? true : looked_;
  request.amount = amount;
  SendRequest(request);
}

void CTieRenPlayer0::CloseRaiseBar() {
  Drop(raise_);
}

void CTieRenPlayer0::OnFoldClick() {
  SendAct(kActFold, -1);
  CleanSelectBtn(true);
  Drop(look_);
  ShowShadow(true);
  SetUserLose();
  ShowButton();
}

void CTieRenPlayer0::OnJustFoldClick() {
  MSG_PSANZHANG_SHOWFOLD_REQUEST request;
  request.reserved1 = 0;
  SendRequest(request);
  SetUserLose();
  CleanSelectBtn(true);
  ShowButton();
}

void CTieRenPlayer0::OnRaiseClick() {
  if (raise_) {
    CloseRaiseBar();
    return;
  }
  raise_ = CTieRenChipinBtn::create(last_, chipUnit(), looked_, lastLooked_);
  if (!raise_) {
    return;
  }
  raise_->SetCallBack([this](const CTieRenChipinBtn::TieRenChipinBtnEvent& event) { OnBatInClick(event); });
  AddChild(raise_, kBarZ);
}

void CTieRenPlayer0::OnBatInClick(const CTieRenChipinBtn::TieRenChipinBtnEvent& event) {
  const int amount = RaiseAmount(event.index, looked_, chipUnit());
  SendAct(kActRaise, amount);
  // The chips move at once, so ShowSelectMsg does nothing more for a call or raise. Passing false
  // marks this as no ante.
  PutChipMove(amount, chipUnit(), false);
  CloseRaiseBar();
}

void CTieRenPlayer0::OnBatClick() {
  SendAct(kActCompare, CallAmountNow());
  CloseRaiseBar();
  // The bar is hidden but kept; no chips move here, and ShowSelectMsg takes the compare's cost off
  // the gold.
  if (bar_) {
    bar_->SetVisible(false);
  }
}

void CTieRenPlayer0::OnCallClick() {
  const int amount = CallAmountNow();
  SendAct(kActCall, amount);
  PutChipMove(amount, chipUnit(), false);
  CloseRaiseBar();
}

// Switches the mode, the mark and the text, then sends the new state. The set of visible buttons
// changes at the next OnUserSelect.
void CTieRenPlayer0::OnAutoClick() {
  autoCall_ = !autoCall_;
  if (bar_) {
    bar_->SetSprAuto(autoCall_);
    bar_->autoTextLabel()->SetString(autoCall_ ? "取消跟注" : "自动跟注");
  }
  MSG_PSANZHANG_AUTO_REQUEST request;
  request.reserved1 = 0;
  request.on = autoCall_;
  SendRequest(request);
}

void CTieRenPlayer0::OnLookClick() {
  // Set first, because later amounts and requests read it.
  looked_ = true;
  Drop(look_);
  ShowHandCard(bytes_);
  // An open raise bar was built with the earlier looked_ value; opening it again builds it with
  // the new one.
  CloseRaiseBar();
  if (bar_) {
    const std::string amount = games::GetGoldText(AmountAfterLooking(last_, lastLooked_, chipUnit()));
    bar_->GetLableCall()->SetString("跟注" + amount);
    bar_->GetLableBat()->SetString("比牌" + amount);
  }
  const std::string voice = std::string(kSoundDir) + (IsMale() ? "male/" : "female/") + kLookVoice + ".mp3";
  TableEnvironment().PlaySndEffect(voice.c_str());
  MSG_PSANZHANG_SHOWSEEING_REQUEST request;
  request.kind = kSeeLook;
  request.reserved2 = 0;
  SendRequest(request);
}

void CTieRenPlayer0::OnShowClick() {
  shown_ = true;
  Drop(show_);
  MSG_PSANZHANG_SHOWSEEING_REQUEST request;
  request.kind = kSeeShow;
  request.reserved2 = 0;
  SendRequest(request);
}

// Drops the look button first, since the show button takes its place.
void CTieRenPlayer0::ShowButton() {
  Drop(look_);
  PutButton(show_, "game/zhajinhua/btn/showBtn.png", &CTieRenPlayer0::OnShowClick);
}

void CTieRenPlayer0::CleanShowButton() {
  Drop(show_);
  Drop(look_);
}

// With false just the raise bar closes; with true the action bar and any pending automatic action
// go too.
void CTieRenPlayer0::CleanSelectBtn(bool all) {
  if (all) {
    Drop(bar_);
    StopActionByTag(kAutoTag);
  }
  CloseRaiseBar();
}

void CTieRenPlayer0::ShowSelectMsg(int action, int amount, bool) {
  // The local compare puts no chip in by itself; what the server took for it leaves the gold.
  if (action == kActCompare) {
    TakeFromGold(amount);
  }
  if (action != kActFold) {
    return;
  }
  // Repeats the cleanup of a tapped fold, so a fold reported without a tap ends in the same state.
  // After a tap, PutButton simply replaces the show button.
  SetUserLose();
  CleanSelectBtn(true);
  ShowButton();
}

}  // namespace PSANZHANG
