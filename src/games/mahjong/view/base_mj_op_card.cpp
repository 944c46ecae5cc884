/*
 * Turns an operation code and a tile into a row of tile sprites: the code gives the tile list, the
 * view picks the spacing, and the derived class makes and decorates each sprite.
 */
#include "games/mahjong/view/base_mj_op_card.h"

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/meld_layout.h"

namespace MJ {

bool BaseMJOPCard::init(int view, std::uint8_t tile, int code) {
  m_nViewId = view;
  m_cbCard = tile;
  m_nCode = code;
  std::vector<std::uint8_t> tiles = MeldTiles(code, tile);
  // Runs before the empty check, so the hook's result decides whether there is a meld to show.
  ProcessOpCard(tiles);
  if (tiles.empty() || view < 0 || view >= static_cast<int>(kMeldSteps.size())) {
    return false;
  }
  const MeldStep& layout = kMeldSteps[view];
  // A fourth-tile coordinate equal to `kKeep` leaves that axis at the spot passed in.
  const std::vector<MeldSpot> spots = MeldSpots(tiles.size(), layout.step, layout.zStep, [&layout](MeldSpot here) {
    return MeldSpot{{layout.fourth.x == kKeep ? here.at.x : layout.fourth.x,
                     layout.fourth.y == kKeep ? here.at.y : layout.fourth.y},
                    layout.fourthZ};
  });
  return LayMeldTiles(*this, m_vCards, tiles, spots, [this, view](std::uint8_t t) {
    engine::Ref<BaseMJCard> card = CreateMJCard(t, view, BaseMJCard::kOper);
    if (card) {
      ApplyCardEffect(card.get());
    }
    return card;
  });
}

}  // namespace MJ
