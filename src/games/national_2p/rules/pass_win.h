// The pass-win choice: a player who could win either takes the win or passes it to play on for a doubled score. What
// the choice sends, and which offers remain for the player after a double.
#pragma once

#include <optional>
#include <vector>

#include "games/mahjong/rules/mj_operate.h"

namespace GB2PMJ {

struct PassWinOutcome {
  // The operation request to send; none when offers remain and the player's next choice goes to the server.
  std::optional<MJ::MJ_OPERATE> request;
  // The offers the player still has.
  std::vector<MJ::MJ_OPERATE> remaining;
};

// Taking the win sends code 128 with the tile of the first exact win offer (0 without one). Doubling drops that
// offer: with others left they are shown again and nothing is sent; with none left a pass (code 0) goes.
PassWinOutcome ChoosePassWin(bool takeWin, std::vector<MJ::MJ_OPERATE> offers);

// The gold a passed win is worth: its fan times the table's base stake, held within an int.
int PassWinGold(int fan, int baseGold);

}  // namespace GB2PMJ
