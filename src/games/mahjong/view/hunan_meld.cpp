#include "games/mahjong/view/hunan_meld.h"

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/meld_layout.h"

namespace MJ {

bool HunanMeld::init(const HunanFamily& family, int view, std::uint8_t tile, int code) {
  m_nViewId = view;
  m_cbCard = tile;
  m_nCode = code;
  return Lay(MeldTiles(code, tile, family.replacementKongs), true, 0);
}

bool HunanMeld::init(const HunanFamily& family, int view, const std::vector<std::uint8_t>& tiles) {
  m_nViewId = view;
  return Lay(tiles, false, family.tileListStep);
}

bool HunanMeld::Lay(const std::vector<std::uint8_t>& tiles, bool raised, float listStep) {
  if (tiles.empty() || m_nViewId < 0 || m_nViewId >= static_cast<int>(kMeldStepsWide.size())) {
    return false;
  }
  const MeldStep& layout = kMeldStepsWide[m_nViewId];
  engine::Vec2 at{0, 0};
  int z = kMeldZ;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i == 3) {
      // Back onto the second tile's spot.
      at = layout.step;
      if (raised) {
        at = layout.fourth;
        z = layout.fourthZ;
      }
    }
    engine::Ref<HunanTile> card = HunanTile::create(tiles[i], m_nViewId, BaseMJCard::kOper);
    if (card) {
      card->SetAnchorPoint({0, 0});
      card->SetPosition(at);
      AddChild(card.get(), z);
      m_vCards.push_back(card);
    }
    // A tile list in the bottom view may walk by its own step.
    at = at + (!raised && m_nViewId == 0 && listStep > 0 ? engine::Vec2{listStep, 0} : layout.step);
    z += layout.zStep;
  }
  if (m_vCards.empty()) {
    return false;
  }
  SetContentSize(m_vCards.front()->ContentSize());
  return true;
}

}  // namespace MJ
