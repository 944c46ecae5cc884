// The local player's bar of resign, draw and undo buttons under the board.
#pragma once

#include "games/xiangqi/view/button_bar.h"

namespace CCHESS {

class CChessPushBtn : public CButtonBarT<CChessPushBtn, 3> {
 public:
  enum Type : int { kGiveUp = 0, kPeace = 1, kGoBack = 2 };

  static engine::Ref<CChessPushBtn> Create();
  virtual bool init();

  void SetBtnEnabled(int type, bool enabled);
};

}  // namespace CCHESS
