/*
 * Validates piece codes, taking the rank of each arm's leader as that arm's upper limit.
 */
#include "games/army_chess/rules/chess.h"

namespace Kardombel {

CHESS LeaderOf(int arm) {
  if (!IsArm(arm)) {
    return 0;
  }
  return kLeaders[arm - 1];
}

bool IsShowableChess(int code) {
  // ArmOf masks off higher bits, so without this test 0x129 would pass as 0x29.
  if (code < 0 || code > 0xff) {
    return false;
  }
  const int arm = ArmOf(code);
  const int rank = RankOf(code);
  if (!IsArm(arm)) {
    return false;
  }
  return rank == kHidden || (rank >= kBomb && rank <= RankOf(LeaderOf(arm)));
}

}  // namespace Kardombel
