// What the local player may do on his turn, worked out from the need-action values: the buttons, the amount a bet
// or raise starts from and the amount to call.
#pragma once

#include <vector>

namespace Holdem {

// The in-hand bar's buttons, in the server's words.
enum BetButton : int {
  kButtonCheck = 0,
  kButtonCall = 1,
  kButtonBet = 2,
  kButtonRaise = 3,
  kButtonAllIn = 4,
  kButtonFold = 5,
};

struct TurnState {
  int ownChips = 0;      // B
  int highestBet = 0;    // H, the highest round bet
  int ownBet = 0;        // C, the player's own round bet
  int minimumRaise = 0;  // M
  int bigBlind = 0;
  int seatsWithChips = 0;  // seats in the hand that still hold chips, the player's own included
};

struct BetChoices {
  std::vector<BetButton> buttons;  // the first is the rightmost
  int minimum = 0;                 // where a bet or raise starts
  int call = 0;                    // the amount a call puts in
};

BetChoices ChooseBets(const TurnState& turn);

}  // namespace Holdem
