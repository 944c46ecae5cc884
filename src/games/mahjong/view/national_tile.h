// A national mahjong tile and meld (the two-player and the four-seat game): the base tile sprite with the back colour
// of its game (yellow unless told), drawn with the pictures of a look view. The two-player table draws its opponent
// with the four-seat table's top view, so the same pictures and meld steps serve both.
#pragma once

#include <cstdint>

#include "games/mahjong/rules/tile.h"
#include "games/mahjong/view/base_mj_card.h"
#include "games/mahjong/view/base_mj_op_card.h"

namespace MJ {

class NationalTile : public BaseMJCard {
 public:
  NationalTile(std::uint8_t tile, int view, CardType type, int style = kYellow)
      : BaseMJCard(tile, view, type), style_(style) {}
  // A tile drawn with the pictures of the look view; null when it cannot be built.
  static engine::Ref<NationalTile> create(std::uint8_t tile, int lookView, CardType type, int style = kYellow) {
    auto card = engine::MakeRef<NationalTile>(tile, lookView, type, style);
    if (!card->init()) {
      return nullptr;
    }
    return card;
  }
  int GetCardStyle() const override { return style_; }
  // The bouncing last-discard sign: at the tile's centre for the bottom view, 18 higher for any other.
  void SetLastSign();

 private:
  int style_;
};

class NationalMeld : public BaseMJOPCard {
 public:
  // A meld laid out with the steps of the look view; null for a code that shows no meld.
  static engine::Ref<NationalMeld> create(int lookView, std::uint8_t tile, int code, int style = BaseMJCard::kYellow) {
    auto meld = engine::MakeRef<NationalMeld>();
    meld->style_ = style;
    if (!meld->init(lookView, tile, code)) {
      return nullptr;
    }
    return meld;
  }
  engine::Ref<BaseMJCard> CreateMJCard(std::uint8_t tile, int view, BaseMJCard::CardType type) const override {
    return NationalTile::create(tile, view, type, style_);
  }
  NationalTile* TileAt(std::size_t i) const { return static_cast<NationalTile*>(m_vCards[i].get()); }

 private:
  int style_ = BaseMJCard::kYellow;
};

// The look view a view is drawn with: its own, or at a two-seat table the top view's for the opponent.
constexpr int LookViewOf(int view, bool twoSeats) {
  return twoSeats && view != 0 ? 2 : view;
}

// A game's tiles, in its back colour and drawn with each view's look view.
template <int Style, bool TwoSeats>
struct NationalTileMaker {
  static engine::Ref<NationalTile> create(std::uint8_t tile, int view, BaseMJCard::CardType type) {
    return NationalTile::create(tile, LookViewOf(view, TwoSeats), type, Style);
  }
};

// A game's melds, likewise; null when the code gives no tiles.
template <int Style, bool TwoSeats>
struct NationalMeldMaker {
  static engine::Ref<NationalMeld> create(int view, std::uint8_t tile, int code) {
    return NationalMeld::create(LookViewOf(view, TwoSeats), tile, code, Style);
  }
};

// The hand order of two tiles.
inline bool HandOrderLess(const NationalTile* a, const NationalTile* b) {
  return SortKeyLess(a->m_nSortKey, b->m_nSortKey);
}

}  // namespace MJ
