// The opponent's seat view (view 1, at the top): the seat view as it is, with the opponent's widget places.
#pragma once

#include "games/xiangqi/view/chess_player.h"

namespace CCHESS {

class CChessPlayer1 : public CChessPlayer {
 public:
  CChessPlayer1() : CChessPlayer(1) {}
};

}  // namespace CCHESS
