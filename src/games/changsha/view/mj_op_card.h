// A Changsha shown meld: the Hunan meld with the replacement kongs.
#pragma once

#include <cstdint>
#include <vector>

#include "games/changsha/view/mj_card.h"
#include "games/mahjong/view/hunan_meld.h"

namespace CSMJ {

// Changsha's part of what the Hunan widgets share.
extern const MJ::HunanFamily kFamily;

class MJOPCard : public MJ::HunanMeld {
 public:
  // Null when the code gives no tiles.
  static engine::Ref<MJOPCard> create(int view, std::uint8_t tile, int code) {
    return Make<MJOPCard>(kFamily, view, tile, code);
  }
  // Null for an empty list.
  static engine::Ref<MJOPCard> create(int view, const std::vector<std::uint8_t>& tiles) {
    return Make<MJOPCard>(kFamily, view, tiles);
  }
};

}  // namespace CSMJ
