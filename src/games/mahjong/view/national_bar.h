// The national games' operation bar: the base bar with the light button pictures and national meld previews.
#pragma once

#include <vector>

#include "games/mahjong/view/base_mj_btn.h"
#include "games/mahjong/view/national_tile.h"

namespace MJ {

class NationalBar : public BaseMJBtn {
 public:
  // Null when the bar cannot be built.
  static engine::Ref<NationalBar> create(const std::vector<MJ_OPERATE>& offers, int style = BaseMJCard::kYellow) {
    auto bar = engine::MakeRef<NationalBar>();
    bar->style_ = style;
    if (!bar->init(offers)) {
      return nullptr;
    }
    return bar;
  }
  int GetButtonStyle() const override { return kLight; }
  engine::Ref<BaseMJOPCard> CreateMJOPCard(int view, unsigned char tile, int code) const override {
    return NationalMeld::create(view, tile, code, style_);
  }

 private:
  int style_ = BaseMJCard::kYellow;
};

}  // namespace MJ
