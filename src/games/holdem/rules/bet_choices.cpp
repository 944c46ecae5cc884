#include "games/holdem/rules/bet_choices.h"

#include "util/clamp_to_int.h"

namespace Holdem {

// Amounts come from the server and may be anything: sums are taken wide and brought back into range.
using Tavik::ClampToInt;

BetChoices ChooseBets(const TurnState& turn) {
  const int chips = turn.ownChips;
  const int toCall = ClampToInt(static_cast<long long>(turn.highestBet) - turn.ownBet);  // D
  const int raiseTo = ClampToInt(static_cast<long long>(toCall) + turn.minimumRaise);    // E
  if (turn.highestBet == 0) {
    // Nothing bet yet this round: open with the big blind unless the minimum already takes everything.
    if (turn.minimumRaise >= chips) {
      return {{kButtonAllIn, kButtonCheck, kButtonFold}, 0, 0};
    }
    return {{kButtonBet, kButtonCheck, kButtonFold}, turn.bigBlind, 0};
  }
  if (toCall >= chips) {
    return {{kButtonAllIn, kButtonFold}, 0, 0};
  }
  if (raiseTo >= chips) {
    if (toCall == 0) {
      return {{kButtonAllIn, kButtonCheck, kButtonFold}, 0, 0};
    }
    return {{kButtonAllIn, kButtonCall, kButtonFold}, 0, toCall};
  }
  if (toCall == 0) {
    return {{kButtonRaise, kButtonCheck, kButtonFold}, raiseTo, 0};
  }
  // Raising is pointless when nobody else could answer it.
  if (turn.seatsWithChips == 1) {
    return {{kButtonCall, kButtonFold}, raiseTo, toCall};
  }
  return {{kButtonRaise, kButtonCall, kButtonFold}, raiseTo, toCall};
}

}  // namespace Holdem
