// The local player's seat view's bars and dialogs: the colour bar of a puzzle, the bar of resign, draw and undo, their
// confirmations and the answers to the opponent's requests.
#include <string>
#include <utility>

#include "games/xiangqi/messages.h"
#include "games/xiangqi/view/chess_player0.h"
#include "games/xiangqi/view/requests.h"
#include "games/xiangqi/view/texts.h"

namespace CCHESS {

namespace {

// The bars and dialogs stand above everything of the view.
constexpr int kColourBarZ = 100000;
constexpr int kButtonBarZ = 1000;
// A dialog must cover both bars, so this stays the highest of the three: 100001 against 100000 and
// 1000.
constexpr int kDialogZ = 100001;

}  // namespace

// The flag is kept even when no bar stands, so an undo replay may call this at any time.
void CChessPlayer0::SetUndoEnabled(bool enabled) {
  undoEnabled_ = enabled;
  if (pushBar_) {
    pushBar_->SetBtnEnabled(CChessPushBtn::kGoBack, enabled);
  }
}

void CChessPlayer0::RemoveColourBar() {
  if (callBar_) {
    callBar_->RemoveFromParent();
    callBar_ = nullptr;
  }
}

void CChessPlayer0::RemoveButtonBar() {
  if (pushBar_) {
    pushBar_->RemoveFromParent();
    pushBar_ = nullptr;
  }
}

void CChessPlayer0::OnUserCall() {
  RemoveColourBar();
}

void CChessPlayer0::OnNextCall() {
  CChessPlayer::OnNextCall();
  // A second call would otherwise leave the earlier bar on the view with nothing pointing to it.
  RemoveColourBar();
  callBar_ = CChessCallBtn::Create();
  if (!callBar_) {
    return;
  }
  // Both buttons hold a copy of this and it captures only the view. Removing the bar comes last,
  // because the bar holds the callback that is running.
  const auto choose = [this](bool red) {
    MSG_CHESS_SELECT_REQUEST request;
    request.red = red;
    SendRequest(request);
    RemoveColourBar();
  };
  callBar_->SetCallBack(CChessCallBtn::kRed, [choose](CChessCallBtn*) { choose(true); });
  callBar_->SetCallBack(CChessCallBtn::kBlack, [choose](CChessCallBtn*) { choose(false); });
  AddChild(callBar_, kColourBarZ);
}

void CChessPlayer0::OnNextPushCard(bool undoEnabled) {
  RemoveButtonBar();
  pushBar_ = CChessPushBtn::Create();
  if (!pushBar_) {
    return;
  }
  pushBar_->SetCallBack(CChessPushBtn::kGoBack, [this](CChessPushBtn*) {
    Confirm(CChessRequire::kConfirmGoBack, kConfirmGoBackText, [] { SendRequest(MSG_CCHESS_GOBACK_REQUEST()); });
  });
  pushBar_->SetCallBack(CChessPushBtn::kGiveUp, [this](CChessPushBtn*) {
    Confirm(CChessRequire::kConfirmGiveUp, kConfirmGiveUpText, [] {
      MSG_CCHESS_SELECT_GIVEUP_REQUEST request;
      request.agree = true;
      SendRequest(request);
    });
  });
  pushBar_->SetCallBack(CChessPushBtn::kPeace, [this](CChessPushBtn*) {
    Confirm(CChessRequire::kConfirmPeace, kConfirmPeaceText, [] { SendRequest(MSG_CCHESS_PEACE_REQUEST()); });
  });
  AddChild(pushBar_, kButtonBarZ);
  if (!undoEnabled) {
    SetUndoEnabled(false);
  }
}

// Uses canClick_ as a lock: a press while it is false opens nothing. Cancel hands it back at once.
// Sure leaves it false, so the bar cannot open a second confirmation until something such as the
// undo replay calls SetCanClick().
void CChessPlayer0::Confirm(int kind, const char* text, std::function<void()> send) {
  if (!canClick_) {
    return;
  }
  canClick_ = false;
  // The confirmation is the view's open dialog: the game's end takes it away with any answer.
  auto dialog = CChessRequire::create();
  // Only compared, never dereferenced. A counted reference captured here would sit inside the
  // dialog's own callback and keep the dialog alive for good.
  CChessRequire* opened = dialog.get();
  dialog->SetRequire(
      [this, opened, send = std::move(send)](CChessRequire::RequireEventType event) {
        // A report from a dialog that has since been taken away or replaced sends nothing and
        // leaves canClick_ alone.
        if (openDialog() != opened) {
          return;
        }
        // The closure that holds send is stored in the dialog, so it has to outlive this removal
        // until send has run.
        RemoveOpenDialog();
        if (event == CChessRequire::kSure) {
          send();
        } else {
          canClick_ = true;
        }
      },
      kind, text);
  dialog->SetLocalZOrder(kDialogZ);
  SetOpenDialog(std::move(dialog));
}

// Unlike Confirm(), this does not test canClick_ first: the opponent's request opens whatever the
// local player was doing. Any event but kAgree goes out as a refusal. When the countdown runs out,
// Update() removes the dialog and nothing is sent.
void CChessPlayer0::Answer(const char* text, bool countdown, std::function<void(bool agree)> send) {
  canClick_ = false;
  if (countdown) {
    StartTimer(kAnswerSeconds);
  }
  auto dialog = CChessRequire::create();
  CChessRequire* opened = dialog.get();
  dialog->SetRequire(
      [this, opened, send = std::move(send)](CChessRequire::RequireEventType event) {
        if (openDialog() != opened) {
          return;
        }
        RemoveOpenDialog();
        send(event == CChessRequire::kAgree);
        StartTimer(0);
      },
      CChessRequire::kAnswer, text);
  if (countdown) {
    // Update() writes the number only when the whole second changes, so the starting value is put
    // up here. It has to follow SetRequire(), since without a layout there is no button to write
    // on.
    dialog->SetTimerRefuse(std::to_string(static_cast<int>(kAnswerSeconds)));
  }
  dialog->SetLocalZOrder(kDialogZ);
  SetOpenDialog(std::move(dialog));
}

void CChessPlayer0::OnShowGoBackMsg(bool withCountdown) {
  Answer(kAskGoBackText, withCountdown, [](bool agree) {
    MSG_CCHESS_SELECT_GOBACK_REQUEST request;
    request.agree = agree;
    SendRequest(request);
  });
}

void CChessPlayer0::OnShowPeaceMsg() {
  Answer(kAskPeaceText, true, [](bool agree) {
    MSG_CCHESS_SELECT_PEACE_REQUEST request;
    request.agree = agree;
    SendRequest(request);
  });
}

// Starts no countdown of its own, so no seconds are put on the refuse button.
void CChessPlayer0::OnShowGiveUpMsg() {
  Answer(kAskGiveUpText, false, [](bool agree) {
    MSG_CCHESS_SELECT_GIVEUP_REQUEST request;
    request.agree = agree;
    SendRequest(request);
  });
}

}  // namespace CCHESS
