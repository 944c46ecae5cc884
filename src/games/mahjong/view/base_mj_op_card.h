// One shown meld (chow, pung, kong) of one seat view, its tiles worked out from the operation code.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/widget/sprite.h"
#include "games/mahjong/view/base_mj_card.h"

namespace MJ {

class BaseMJOPCard : public engine::Sprite {
 public:
  // The game's tile sprite for (tile, view, use).
  virtual engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const = 0;
  // May change the meld's tiles before they are laid out.
  virtual void ProcessOpCard(std::vector<std::uint8_t>& tiles) {}
  // May decorate each tile once it is placed.
  virtual void ApplyCardEffect(BaseMJCard* card) {}

  // False when the code gives no tiles.
  virtual bool init(int view, std::uint8_t tile, int code);

  int m_nViewId = 0;
  std::uint8_t m_cbCard = 0;
  int m_nCode = 0;
  std::vector<engine::Ref<BaseMJCard>> m_vCards;
};

// The `create` every derived meld shares: null when `init` fails.
template <typename Meld>
engine::Ref<Meld> CreateMeld(int view, std::uint8_t tile, int code) {
  auto meld = engine::MakeRef<Meld>();
  if (!meld->init(view, tile, code)) {
    return nullptr;
  }
  return meld;
}

}  // namespace MJ
