// The army chess table's draw and give-up: the local player's requests with their confirmations, and the answers
// to the opponent's.
#include "games/army_chess/view/event_bus.h"
#include "games/army_chess/view/game_table.h"
#include "games/army_chess/view/my_dialog.h"
#include "games/army_chess/view/ui_button.h"
#include "util/string_format.h"

namespace Kardombel {

namespace {
// One above kEffectZ, so that tips and chat bubbles do not cover a dialog.
constexpr int kDialogZ = 3;
}  // namespace

void GameTable::OnClickDraw() {
  if (auto dialog = MyDialog::create()) {
    dialog->setText("您是否要向对方请求和局？");
    // 0 is no KdbEvent, so this button sets off no handler of the table. The request is sent only
    // by way of the OK event, in OnClickDrawConfirm.
    dialog->addButton("ui/cancel.png", kButtonGreen, 0);
    dialog->addButton("ui/ok.png", kButtonOrange, kEventDrawConfirm);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnClickGiveup() {
  if (auto dialog = MyDialog::create()) {
    dialog->setText("您是否要认输？");
    dialog->addButton("ui/cancel.png", kButtonGreen, 0);
    dialog->addButton("ui/ok.png", kButtonOrange, kEventGiveupConfirm);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnDrawAsk(MSG_KDB_DRAW_ASK& msg) {
  if (auto dialog = MyDialog::create()) {
    dialog->setText(Tavik::string_format2_t("%s 请求和局，您是否同意？", msg.name.str().c_str()));
    // Both answers have an event of their own, because a refusal is sent to the server just as an
    // agreement is.
    dialog->addButton("ui/refuse.png", kButtonGreen, kEventDrawRefuse);
    dialog->addButton("ui/agree.png", kButtonOrange, kEventDrawAgree);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnDrawReply(MSG_KDB_DRAW_REPLY& msg) {
  // Only a refusal is reported to the player; an accepted draw opens no dialog here.
  if (msg.accepted) {
    return;
  }
  if (auto dialog = MyDialog::create()) {
    dialog->setText("对方拒绝和局！");
    dialog->addButton("ui/ok.png", kButtonOrange, 0);
    AddChild(dialog, kDialogZ);
  }
}

void GameTable::OnClickDrawConfirm() {
  Send(MSG_KDB_DRAW_REQUEST{});
  // The board's buttons go as soon as the request is out, without waiting for the opponent's
  // answer.
  if (board_) {
    board_->hideAllButtion();
  }
}

void GameTable::OnClickGiveupConfirm() {
  Send(MSG_KDB_GIVEUP_REQUEST{});
  if (board_) {
    board_->hideAllButtion();
  }
}

void GameTable::OnClickDrawAgree() {
  MSG_KDB_DRAW_ANSWER answer;
  // Agreeing only sends the answer. The board and the clocks are left alone until OnNotifyGameEnd
  // arrives.
  answer.agree = true;
  Send(answer);
}

void GameTable::OnClickDrawRefuse() {
  MSG_KDB_DRAW_ANSWER answer;
  answer.agree = false;
  Send(answer);
}

}  // namespace Kardombel
