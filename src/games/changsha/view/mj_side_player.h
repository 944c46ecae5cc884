// The three other seats of the Changsha table: right (view 1), top (view 2) and left (view 3). Their places come
// from the seat layout; the right seat stacks its tiles towards the bottom of the window.
#pragma once

#include "games/changsha/view/mj_player.h"

namespace CSMJ {

class CMJPlayer1 : public MJPlayer {
 public:
  CMJPlayer1() : MJPlayer(1) {}
  // Lower tiles lie over the ones above them.
  int GetCardDepth(int i) const override { return 100 - i; }
};

class CMJPlayer2 : public MJPlayer {
 public:
  CMJPlayer2() : MJPlayer(2) {}
};

class CMJPlayer3 : public MJPlayer {
 public:
  CMJPlayer3() : MJPlayer(3) {}
};

}  // namespace CSMJ
