// The two-player operation bar: the national bar over the game's operation records, in their order.
#pragma once

#include <vector>

#include "games/mahjong/view/national_bar.h"
#include "games/national_2p/messages.h"

namespace GB2PMJ {

struct CPGButton {
  static engine::Ref<MJ::NationalBar> create(const std::vector<plovex::GB2PMJ_OPERATE>& offers) {
    std::vector<MJ::MJ_OPERATE> converted;
    converted.reserve(offers.size());
    for (const auto& offer : offers) {
      converted.push_back({offer.code.value(), offer.tile.value()});
    }
    return MJ::NationalBar::create(converted);
  }
};

}  // namespace GB2PMJ
