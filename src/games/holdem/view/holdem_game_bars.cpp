/*
 * Shows the local player's bar and turns its buttons into requests. ShowButton takes the old bar
 * down and picks the new one from the local seat and its part in the hand; the bar's callback then
 * sends the choice to the server. A betting click changes no chips or bets here, as those follow
 * from the server's messages.
 */
#include "games/holdem/view/holdem_game.h"

#include "games/holdem/view/holdem_table_layers.h"
#include "services/user_interface.h"

namespace Holdem {

void CHoldemGame::RemoveBar() {
  if (bar_) {
    bar_->RemoveFromParent();
    bar_ = nullptr;
  }
}

CHoldemBtnInGame* CHoldemGame::inHandBar() const {
  return dynamic_cast<CHoldemBtnInGame*>(bar_.get());
}

CHoldemBtnNotInGame* CHoldemGame::outOfHandBar() const {
  return dynamic_cast<CHoldemBtnNotInGame*>(bar_.get());
}

// A local player without a seat or out of the hand gets the out-of-hand bar whatever the flag. In
// the hand, false brings up the betting bar and true leaves him with none, as after an executed
// action.
void CHoldemGame::ShowButton(bool flag, int) {
  RemoveBar();
  if (!IsSeat(localSeat_) || inHand_[localSeat_] == 0) {
    ShowButtonNotInGame();
  } else if (!flag) {
    ShowButtonInGame();
  }
}

void CHoldemGame::ShowButtonNotInGame() {
  auto bar = CHoldemBtnNotInGame::create(IsSeat(localSeat_));
  if (!bar) {
    return;
  }
  bar->setCallback([this](CHoldemBtnNotInGame::BTN_TYPE type) { OnNotInGameChoice(type); });
  AddChild(bar.get(), kBarZ);
  bar_ = bar;
}

// Needs a valid localSeat_ and an onMsgNeedAction for that same seat, since the bets and the
// minimum raise come from it.
void CHoldemGame::ShowButtonInGame() {
  TurnState turn;
  turn.ownChips = chips_[localSeat_];
  turn.highestBet = highestBet_;
  turn.ownBet = actingRoundBet_;
  turn.minimumRaise = minimumRaise_;
  turn.bigBlind = bigBlind_;
  for (int seat = 0; seat < kSeats; ++seat) {
    // The local player counts too if he has chips left; seats that have folded or have no chips do
    // not.
    if (userIds_[seat] != 0 && inHand_[seat] != 0 && chips_[seat] > 0) {
      ++turn.seatsWithChips;
    }
  }
  const BetChoices choices = ChooseBets(turn);
  auto bar = CHoldemBtnInGame::create(choices.buttons, turn.ownChips, choices.minimum, choices.call);
  if (!bar) {
    return;
  }
  bar->setCallback([this](BetButton type, int amount) { OnInGameChoice(type, amount); });
  AddChild(bar.get(), kBarZ);
  bar_ = bar;
}

void CHoldemGame::OnInGameChoice(BetButton type, int amount) {
  switch (type) {
    case kButtonCheck:
      SendDoAction(kCheck, 0);
      break;
    case kButtonCall:
      SendDoAction(kCall, amount);
      break;
    // A bet and a raise differ on the button alone; both go out as kRaise.
    case kButtonBet:
    case kButtonRaise:
      SendDoAction(kRaise, amount);
      break;
    case kButtonAllIn:
      SendDoAction(kAllIn, 0);
      break;
    case kButtonFold:
      SendDoAction(kFold, 0);
      break;
  }
}

void CHoldemGame::OnNotInGameChoice(CHoldemBtnNotInGame::BTN_TYPE type) {
  switch (type) {
    case CHoldemBtnNotInGame::kBuyChips: {
      // A dialog that is still open blocks a second one.
      if (takein_.get() != nullptr) {
        return;
      }
      auto dialog = CHoldemTakein::create(minimumTakeIn_, maximumTakeIn_, IUser::shareLocalUser()->getGold());
      if (!dialog) {
        return;
      }
      dialog->SetAnchorPoint({0.5f, 0.5f});
      dialog->SetPosition(Centre());
      dialog->setConfirmCallback([this](int value) {
        Send(BuyChipsRequest{value, kBuyChosen}.Write());
        takein_ = nullptr;
      });
      dialog->setCloseCallback([this] { takein_ = nullptr; });
      AddChild(dialog.get(), kTakeinZ);
      takein_ = dialog;
      break;
    }
    case CHoldemBtnNotInGame::kStandUp:
      Send(StandUpRequest{}.Write());
      break;
    case CHoldemBtnNotInGame::kChangeTable:
      SendChangeTableRequest();
      break;
  }
}

}  // namespace Holdem
