// The common notices of a Hunan hand as plain values, and how each is filled from a game's record. The Hunan games
// name their fields alike and number them differently, so one reader serves each kind of record.
#pragma once

#include <vector>

#include "games/mahjong/rules/mj_operate.h"
#include "games/mahjong/rules/tile_set.h"
#include "games/mahjong/view/base_mj_hu_panel.h"
#include "games/mahjong/view/record_readers.h"

namespace MJ {

// A hand starts: the banker, the wall and the local player's tiles. The game sets its wild tiles itself.
struct HunanStart {
  int bankerChair = 0;
  int wallCount = 0;
  Tiles hand;

  template <class Msg>
  static HunanStart Of(const Msg& msg) {
    return {msg.bankerChair.value(), msg.wallCount.value(), TilesOf(msg.hand.bytes())};
  }
};

struct HunanDraw {
  int chair = -1;
  int tile = 0;
  int wallCount = 0;
  Offers offers;
  Tings tings;

  template <class Msg>
  static HunanDraw Of(const Msg& msg) {
    return {msg.chair.value(), msg.tile.value(), msg.wallCount.value(), OffersOf(msg.offers), TingsOf(msg.tings)};
  }
};

struct HunanDiscard {
  int chair = -1;
  int tile = 0;
  BaseMJHuPanel::TingParam ting;

  template <class Msg>
  static HunanDiscard Of(const Msg& msg) {
    return {msg.chair.value(), msg.tile.value(), TingOf(*msg.ting)};
  }
};

struct HunanOffer {
  int chair = -1;
  Offers offers;
  Tings tings;

  template <class Msg>
  static HunanOffer Of(const Msg& msg) {
    return {msg.chair.value(), OffersOf(msg.offers), TingsOf(msg.tings)};
  }
};

struct HunanNotice {
  int fromChair = -1;  // whose tile was taken; the operating chair for a self-drawn win
  int chair = -1;      // the operating chair
  int code = 0;        // 0 a pass
  int tile = 0;

  template <class Msg>
  static HunanNotice Of(const Msg& msg) {
    return {msg.fromChair.value(), msg.chair.value(), msg.code.value(), msg.tile.value()};
  }
};

// The whole state of a hand for a returning player; the per-chair lists hold what the server sent, no more.
struct HunanRestore {
  struct Chair {
    Tiles discards;
    Offers melds;
    Tiles hand;
  };
  int bankerChair = -1;
  int wildTile = 0;
  int shownTile = 0;
  int wallCount = 0;
  std::vector<bool> autoPlayByChair;
  std::vector<Chair> cardsByChair;
  int turnChair = -1;
  bool mustDiscard = false;
  Offers offers;
  Tings tings;

  template <class Msg>
  static HunanRestore Of(const Msg& msg) {
    HunanRestore out;
    out.bankerChair = msg.bankerChair.value();
    out.wildTile = msg.wildTile.value();
    out.shownTile = msg.shownTile.value();
    out.wallCount = msg.wallCount.value();
    for (const auto& on : msg.autoPlayByChair) {
      out.autoPlayByChair.push_back(on.value());
    }
    for (const auto& cards : msg.cardsByChair) {
      out.cardsByChair.push_back({TilesOf(cards.discards.bytes()), OffersOf(cards.melds), TilesOf(cards.hand.bytes())});
    }
    out.turnChair = msg.turnChair.value();
    out.mustDiscard = msg.mustDiscard.value();
    out.offers = OffersOf(msg.offers);
    out.tings = TingsOf(msg.tings);
    return out;
  }
};

}  // namespace MJ
