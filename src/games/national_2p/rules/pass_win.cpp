/*
 * Turns the answer to a pass-win offer into a request to send or a list of offers still open, and
 * prices the win in gold. Both functions are stateless.
 */
#include "games/national_2p/rules/pass_win.h"

#include <algorithm>
#include <limits>

namespace GB2PMJ {

PassWinOutcome ChoosePassWin(bool takeWin, std::vector<MJ::MJ_OPERATE> offers) {
  const auto win = std::find_if(offers.begin(), offers.end(),
                                [](const MJ::MJ_OPERATE& offer) { return offer.code == MJ::MJ_OP_HU; });
  PassWinOutcome outcome;
  if (takeWin) {
    outcome.request = MJ::MJ_OPERATE{MJ::MJ_OP_HU, win != offers.end() ? win->tile : 0};
    return outcome;
  }
  if (win != offers.end()) {
    offers.erase(win);
  }
  if (offers.empty()) {
    outcome.request = MJ::MJ_OPERATE{MJ::MJ_OP_PASS, 0};
  }
  outcome.remaining = std::move(offers);
  return outcome;
}

int PassWinGold(int fan, int baseGold) {
  // The product is formed in 64 bits because it can exceed an int: 100000 times 100000 is
  // 10000000000 and returns as 2147483647.
  const long long gold = static_cast<long long>(fan) * baseGold;
  return static_cast<int>(
      std::clamp<long long>(gold, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace GB2PMJ
