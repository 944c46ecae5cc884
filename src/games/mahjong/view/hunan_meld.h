// A Hunan shown meld: the tiles of one operation, or a given list of tiles, laid out for one seat view.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/widget/sprite.h"
#include "games/mahjong/view/hunan_family.h"
#include "games/mahjong/view/hunan_tile.h"

namespace MJ {

class HunanMeld : public engine::Sprite {
 public:
  // False when the code gives the game no tiles.
  bool init(const HunanFamily& family, int view, std::uint8_t tile, int code);
  // False for an empty list.
  bool init(const HunanFamily& family, int view, const std::vector<std::uint8_t>& tiles);

  int m_nViewId = 0;
  std::uint8_t m_cbCard = 0;
  int m_nCode = 0;
  std::vector<engine::Ref<HunanTile>> m_vCards;

  // A meld of a given list of tiles; null for an empty list.
  static engine::Ref<HunanMeld> Create(const HunanFamily& family, int view, const std::vector<std::uint8_t>& tiles) {
    return Make<HunanMeld>(family, view, tiles);
  }

 protected:
  template <class Meld, class... Args>
  static engine::Ref<Meld> Make(const HunanFamily& family, Args&&... args) {
    auto meld = engine::MakeRef<Meld>();
    if (!meld->init(family, std::forward<Args>(args)...)) {
      return nullptr;
    }
    return meld;
  }

 private:
  // A kong's fourth tile lies over the second, raised (an operation) or flat (a tile list).
  bool Lay(const std::vector<std::uint8_t>& tiles, bool raised, float listStep);
};

// A game's shown meld: the Hunan meld with the kongs and tile-list step of the game's family.
template <const HunanFamily& Family>
class HunanMeldOf : public HunanMeld {
 public:
  // Null when the code gives the game no tiles.
  static engine::Ref<HunanMeldOf> create(int view, std::uint8_t tile, int code) {
    return Make<HunanMeldOf>(Family, view, tile, code);
  }
  // Null for an empty list.
  static engine::Ref<HunanMeldOf> create(int view, const std::vector<std::uint8_t>& tiles) {
    return Make<HunanMeldOf>(Family, view, tiles);
  }
  // The meld of an operation as the family makes its melds (`HunanFamily::makeMeld`).
  static engine::Ref<HunanMeld> CreateMeld(int view, std::uint8_t tile, int code) { return create(view, tile, code); }
};

}  // namespace MJ
