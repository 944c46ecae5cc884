// A Changsha shown meld: the tiles of one operation (replacement kongs included), or a given list of tiles.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/widget/sprite.h"
#include "games/changsha/view/mj_card.h"

namespace CSMJ {

class MJOPCard : public engine::Sprite {
 public:
  // Null when the code gives no tiles.
  static engine::Ref<MJOPCard> create(int view, std::uint8_t tile, int code);
  // Null for an empty list.
  static engine::Ref<MJOPCard> create(int view, const std::vector<std::uint8_t>& tiles);

  bool init(int view, std::uint8_t tile, int code);
  bool init(int view, const std::vector<std::uint8_t>& tiles);

  int m_nViewId = 0;
  std::uint8_t m_cbCard = 0;
  int m_nCode = 0;
  std::vector<engine::Ref<MJCard>> m_vCards;

 private:
  // A kong's fourth tile lies over the second, raised (an operation) or flat (a tile list).
  bool Lay(const std::vector<std::uint8_t>& tiles, bool raised);
};

}  // namespace CSMJ
