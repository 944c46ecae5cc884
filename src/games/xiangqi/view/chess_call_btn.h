// The colour bar of a puzzle: the local player takes red or black.
#pragma once

#include "games/xiangqi/view/button_bar.h"

namespace CCHESS {

class CChessCallBtn : public CButtonBarT<CChessCallBtn, 3> {
 public:
  // Type 0 has no button.
  enum Type : int { kNone = 0, kRed = 1, kBlack = 2 };

  static engine::Ref<CChessCallBtn> Create();
  virtual bool init();
};

}  // namespace CCHESS
