/*
 * Builds a shown meld either from an operation code and a tile or from a ready list of tiles. Both
 * ways end in Lay, which places the tiles and fails when none could be made, so a caller gets null
 * instead of an empty meld.
 */
#include "games/changsha/view/mj_op_card.h"

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/meld_layout.h"

namespace CSMJ {

engine::Ref<MJOPCard> MJOPCard::create(int view, std::uint8_t tile, int code) {
  auto meld = engine::MakeRef<MJOPCard>();
  if (!meld->init(view, tile, code)) {
    return nullptr;
  }
  return meld;
}

engine::Ref<MJOPCard> MJOPCard::create(int view, const std::vector<std::uint8_t>& tiles) {
  auto meld = engine::MakeRef<MJOPCard>();
  if (!meld->init(view, tiles)) {
    return nullptr;
  }
  return meld;
}

bool MJOPCard::init(int view, std::uint8_t tile, int code) {
  m_nViewId = view;
  m_cbCard = tile;
  m_nCode = code;
  return Lay(MJ::MeldTiles(code, tile, true), true);
}

bool MJOPCard::init(int view, const std::vector<std::uint8_t>& tiles) {
  // Code and tile are left at their initial values here, since the list alone decides what is
  // laid.
  m_nViewId = view;
  return Lay(tiles, false);
}

bool MJOPCard::Lay(const std::vector<std::uint8_t>& tiles, bool raised) {
  if (tiles.empty() || m_nViewId < 0 || m_nViewId >= static_cast<int>(MJ::kMeldStepsWide.size())) {
    return false;
  }
  const MJ::MeldStep& layout = MJ::kMeldStepsWide[m_nViewId];
  engine::Vec2 at{0, 0};
  int z = MJ::kMeldZ;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    // Tiles 0 to 2 form the row; the fourth leaves it and lies on the second, or at the layout's
    // own raised place and depth.
    if (i == 3) {
      // Back onto the second tile's spot.
      at = layout.step;
      if (raised) {
        at = layout.fourth;
        z = layout.fourthZ;
      }
    }
    engine::Ref<MJCard> card = MJCard::create(tiles[i], m_nViewId, MJ::BaseMJCard::kOper);
    if (card) {
      card->SetAnchorPoint({0, 0});
      card->SetPosition(at);
      AddChild(card.get(), z);
      m_vCards.push_back(card);
    }
    // The place advances even when a tile could not be made, so the later ones keep their spots.
    at = at + layout.step;
    z += layout.zStep;
  }
  if (m_vCards.empty()) {
    return false;
  }
  SetContentSize(m_vCards.front()->ContentSize());
  return true;
}

}  // namespace CSMJ
