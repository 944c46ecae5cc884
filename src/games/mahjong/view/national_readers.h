// The readers that fill a national table's notices from a game's records. The national games name their fields alike
// and differ in a few: a reader takes the fields a record has and leaves the others at their defaults.
#pragma once

#include <cstddef>

#include "games/mahjong/view/national_table.h"
#include "games/mahjong/view/record_readers.h"

namespace MJ {

// The pass-win offer's fan and doubling, where the game's record carries them.
template <class Out, class Msg>
void ReadPassWin(Out& out, const Msg& msg) {
  if constexpr (requires { msg.passWinFan; }) {
    out.passWinFan = msg.passWinFan.value();
    out.noDouble = msg.noDouble.value();
  }
}

template <class Msg>
NationalStart StartOf(const Msg& msg) {
  return {msg.bankerChair.value(), msg.wallCount.value(), TilesOf(msg.hand.bytes())};
}

// Flowers replaced: the chair, its hand after the replacement and how many flowers it has laid aside.
template <class Msg>
void ReplaceFlowers(NationalTable& table, const Msg& msg) {
  table.OnFlowersReplaced(msg.chair.value(), TilesOf(msg.hand.bytes()), msg.flowers.value());
}

// The pass-win fields and the flowers drawn before the tile come with the games that send them.
template <class Msg>
NationalDraw DrawOf(const Msg& msg) {
  NationalDraw draw;
  draw.chair = msg.chair.value();
  draw.tile = msg.tile.value();
  draw.wallCount = msg.wallCount.value();
  draw.offers = OffersOf(msg.offers);
  draw.tings = TingsOf(msg.tings);
  ReadPassWin(draw, msg);
  if constexpr (requires { msg.flowers; }) {
    draw.flowers = msg.flowers.value();
  }
  return draw;
}

template <class Msg>
NationalDiscard DiscardOf(const Msg& msg) {
  return {msg.chair.value(), msg.tile.value(), TingOf(*msg.ting)};
}

template <class Msg>
NationalOffer OfferOf(const Msg& msg) {
  NationalOffer offer{msg.chair.value(), OffersOf(msg.offers), TingsOf(msg.tings)};
  ReadPassWin(offer, msg);
  return offer;
}

template <class Msg>
NationalNotice NoticeOf(const Msg& msg) {
  return {msg.fromChair.value(), msg.chair.value(), msg.code.value(), msg.tile.value()};
}

template <class Msg>
NationalReveal RevealOf(const Msg& msg) {
  NationalReveal reveal;
  reveal.kind = msg.endKind.value();
  reveal.winnerChair = msg.winnerChair.value();
  reveal.melds = OffersOf(msg.winnerMelds);
  reveal.hand = TilesOf(msg.winnerHand.bytes());
  reveal.winningTile = msg.winningTile.value();
  return reveal;
}

// A returning player's hand, with at most `chairs` chairs' tiles; a chair's ready mark and the pass-win fields come
// with the games that send them.
template <class Msg>
NationalRestore RestoreOf(const Msg& msg, int chairs) {
  NationalRestore restore;
  restore.bankerChair = msg.bankerChair.value();
  restore.wallCount = msg.wallCount.value();
  for (const auto& on : msg.autoPlayByChair) {
    restore.autoPlayByChair.push_back(on.value());
  }
  for (const auto& cards : msg.cardsByChair) {
    if (restore.cardsByChair.size() >= static_cast<std::size_t>(chairs)) {
      break;
    }
    NationalRestore::Chair& chair = restore.cardsByChair.emplace_back();
    chair.discards = TilesOf(cards.discards.bytes());
    chair.melds = OffersOf(cards.melds);
    chair.hand = TilesOf(cards.hand.bytes());
    chair.flowers = cards.flowers.value();
    if constexpr (requires { cards.ready; }) {
      chair.ready = cards.ready.value();
    }
  }
  restore.turnChair = msg.turnChair.value();
  restore.mustDiscard = msg.mustDiscard.value();
  restore.offers = OffersOf(msg.offers);
  restore.tings = TingsOf(msg.tings);
  ReadPassWin(restore, msg);
  return restore;
}

}  // namespace MJ
