// The tiles of a mahjong seat, whatever the family: the hand, the shown melds and the discards, kept in order and
// laid out by the seat's geometry, with a drawn tile held apart at the hand's end. A family names the tile and meld
// sprites it draws with and supplies the places.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "games/common/screen.h"
#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/seat_rows.h"
#include "games/mahjong/rules/tile.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/seat_view.h"
#include "games/mahjong/view/table_parts.h"

namespace MJ {

template <class Tile, class Meld>
class TileSeat : public SeatView {
 public:
  using SeatView::SeatView;

  // Sorts the hand (a drawn tile at the end keeps its place) and lays it out.
  void ResetHandCardPos(bool gap) override {
    SortHand(true);
    LayHand(gap);
  }
  virtual void ResetPushCardPos() {
    for (int i = 0; i < static_cast<int>(discards_.size()); ++i) {
      discards_[i]->SetPosition(GetPushCardPos(i));
      discards_[i]->SetLocalZOrder(GetCardDepth(i));
    }
  }
  // Another seat acted: the giver's last discard was taken, and no discard is the last one any more.
  virtual void OnOtherOper(std::uint8_t, bool isGiver) {
    if (isGiver && !discards_.empty()) {
      discards_.back()->RemoveFromParent(true);
      discards_.pop_back();
    }
    DropLastSigns();
    DropDiscardSign();
  }

  virtual engine::Vec2 GetHandCardPos() const = 0;
  virtual engine::Vec2 GetOPCardDis() const = 0;
  virtual engine::Vec2 GetHandCardDis(bool gap) const = 0;
  virtual int GetCardDepth(int i) const = 0;
  virtual engine::Vec2 GetPushCardPos(int i) const = 0;

  // What the table and tests read.
  const std::vector<engine::Ref<Tile>>& handCards() const { return hand_; }
  const std::vector<engine::Ref<Tile>>& pushCards() const { return discards_; }
  const std::vector<engine::Ref<Meld>>& operCards() const { return melds_; }

 protected:
  // Lays the melds and then the hand out in the order they are in, from the hand's place; with `gap`, a drawn tile
  // at the end stands apart.
  void LayHand(bool gap) {
    engine::Vec2 at = GetHandCardPos();
    const int melds = static_cast<int>(melds_.size());
    for (int i = 0; i < melds; ++i) {
      melds_[i]->SetPosition(at);
      melds_[i]->SetLocalZOrder(GetCardDepth(i));
      at = at + GetOPCardDis();
    }
    const int count = static_cast<int>(hand_.size());
    const bool drawn = gap && HoldsDrawnTile(count);
    for (int j = 0; j < count; ++j) {
      Tile& card = *hand_[j];
      card.SetPosition(at.x, at.y + (card.m_bSelected ? card.Lift() : 0));
      card.SetLocalZOrder(GetCardDepth(melds + j));
      at = at + GetHandCardDis(drawn && j == count - 2);
    }
  }
  template <class List>
  static void RemoveAll(List& list) {
    for (auto& node : list) {
      if (node) {
        node->RemoveFromParent(true);
      }
    }
    list.clear();
  }

  // Scales a new tile to the screen and adds it to the seat; passes null on.
  engine::Ref<Tile> Place(engine::Ref<Tile> card) {
    if (card) {
      card->SetScale(games::S());
      AddChild(card);
    }
    return card;
  }
  // Takes the first hand tile with this byte away.
  bool RemoveFromHand(std::uint8_t tile) {
    const auto found = std::find_if(hand_.begin(), hand_.end(),
                                    [tile](const engine::Ref<Tile>& card) { return card->m_cbCard == tile; });
    if (found == hand_.end()) {
      return false;
    }
    (*found)->RemoveFromParent(true);
    hand_.erase(found);
    return true;
  }
  // Sorts the hand by sort key; a drawn tile at the end keeps its place when asked.
  void SortHand(bool keepDrawn) {
    const bool drawn = keepDrawn && HoldsDrawnTile(static_cast<int>(hand_.size()));
    std::stable_sort(hand_.begin(), drawn ? hand_.end() - 1 : hand_.end(),
                     [](const engine::Ref<Tile>& a, const engine::Ref<Tile>& b) {
                       return SortKeyLess(a->m_nSortKey, b->m_nSortKey);
                     });
  }
  void DropLastSigns() {
    for (const auto& discard : discards_) {
      Drop(discard->m_pLastSign);
    }
  }
  // A seat holding the most melds a set makes takes no more.
  bool MeldsFull() const { return melds_.size() >= kMostMelds; }
  void AddMeld(const engine::Ref<Meld>& meld) {
    meld->SetScale(games::S());
    AddChild(meld);
    melds_.push_back(meld);
  }
  // An added kong takes the place of the pung of its tile; nothing changes without one.
  void ReplacePung(std::uint8_t tile, const engine::Ref<Meld>& kong) {
    const auto pung = std::find_if(melds_.begin(), melds_.end(), [tile](const engine::Ref<Meld>& meld) {
      return meld->m_nCode == MJ_OP_PENG && meld->m_cbCard == tile;
    });
    if (pung == melds_.end() || !kong) {
      return;
    }
    kong->SetScale(games::S());
    AddChild(kong);
    (*pung)->RemoveFromParent(true);
    *pung = kong;
  }
  // Lays the meld an operation makes: an added kong in its pung's place, any other at the row's end while the seat
  // has room. `make` is asked for the meld only where it goes; a null meld changes nothing.
  template <class Make>
  void LayMeld(std::uint8_t tile, bool addedKong, const Make& make) {
    if (addedKong) {
      ReplacePung(tile, make());
    } else if (!MeldsFull()) {
      if (auto meld = make()) {
        AddMeld(meld);
      }
    }
  }

  std::vector<engine::Ref<Tile>> hand_;
  std::vector<engine::Ref<Tile>> discards_;
  std::vector<engine::Ref<Meld>> melds_;
};

}  // namespace MJ
