// The local player's win or lose animation at the settlement; the coins, scores and end buttons that follow are the
// banker table's.
#include "games/niuniu/view/niuniu_game.h"

namespace NN {

float CNiuNiuGame::DoGameEndAni(bool localWins) {
  PlayEndAnimation(localWins ? "winAnimation" : "loseAnimation");
  return kEndAnimationSeconds;
}

}  // namespace NN
