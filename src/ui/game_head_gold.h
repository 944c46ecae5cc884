// The smaller coin badge of the game tables: no background, a smaller icon and number, left or centred.
#pragma once

#include "ui/head_gold.h"

namespace ui {

class CGameHeadGold : public CHeadGold {
 public:
  static engine::Ref<CGameHeadGold> create();

  bool init() override;
  void updateData() override;
};

}  // namespace ui
