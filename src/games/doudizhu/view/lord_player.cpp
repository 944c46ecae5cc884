/*
 * Adds the parts of a seat that belong to the landlord auction, and passes shown plays on to the
 * play checker. A call turn clears the seat's old sign and starts its timer; the answer stops the
 * timer and puts up the matching sign.
 */
#include "games/doudizhu/view/lord_player.h"

#include "games/doudizhu/messages.h"
#include "games/doudizhu/view/lord_player0.h"
#include "games/doudizhu/view/lord_side_player.h"
#include "games/doudizhu/view/screen.h"
#include "games/doudizhu/view/shared_tip_help.h"

namespace DDZ {

namespace {

// The call signs by kind and answer.
const char* CallSignPicture(int kind, bool called) {
  if (kind == kCallLord) {
    return called ? "game/Lord/tip/call_lord.png" : "game/Lord/tip/call_pass.png";
  }
  if (kind == kGrabLord) {
    return called ? "game/Lord/tip/grab_lord.png" : "game/Lord/tip/grab_pass.png";
  }
  return "";
}

}  // namespace

engine::Ref<CLordPlayer> CLordPlayer::create(int view) {
  return shedding::MakeSeatView<CLordPlayer, CLordPlayer0, CLordPlayer1, CLordPlayer2>(view);
}

void CLordPlayer::RemoveHeadWidgets() {
  shedding::SeatViewT<LordLook>::RemoveHeadWidgets();
  Drop(lord_);
}

void CLordPlayer::OnShownPlay(const Cards& cards) {
  // Whichever seat made the play, it becomes the one the local seat's selection and hints are
  // measured against.
  SharedTipHelp().SetPushCard(cards);
}

void CLordPlayer::OnUserCall(bool called, int kind) {
  CleanTimer();
  ShowSign(callSign_, CallSignPicture(kind, called), GetCallSignPos());
}

void CLordPlayer::OnNextCall(int) {
  CleanCallSign();
  StartTimer(kTurnSeconds);
}

void CLordPlayer::SetIsLord(bool lord) {
  if (!lord) {
    Drop(lord_);
    return;
  }
  // A repeated true keeps the existing hat, so a seat never stacks two.
  if (!lord_) {
    const engine::Vec2 head = GetHeadPos();
    const float s = S();
    ShowSign(lord_, "game/Lord/head_lord.png", {head.x + 23 * s, head.y + 23 * s});
  }
}

}  // namespace DDZ
