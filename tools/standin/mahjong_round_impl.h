// The shared mahjong round's play, included by each game that instantiates it for its records.
#pragma once

#include <cstdlib>

#include "standin/mahjong_round.h"

namespace standin {

// Runs a hand as a chain of waits: a draw leads to a discard turn, a discard to claims asked one
// chair at a time, and so on until Win or Finish. Operation requests and expired clocks meet in
// Answer, which checks them against wait_, waitChair_ and offers_. Each new wait raises
// waitSerial_, so a timer armed for an earlier one does nothing when it fires. Hooks such as
// OnDeal, AddOwnOffers and AfterWin let a game add its own steps.
template <class Wire>
bool MahjongRound<Wire>::IsRobot(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player == nullptr || player->robot;
}

template <class Wire>
bool MahjongRound<Wire>::IsVip(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player != nullptr && !player->robot && player->vipLevel > 0;
}

// With readyHandsToVipOnly off every chair gets the hints, robots included; with it on, empty
// chairs and robots get none.
template <class Wire>
bool MahjongRound<Wire>::SendsReadyHands(const Table& table, int chair) const {
  return !rules_.readyHandsToVipOnly || IsVip(table, chair);
}

template <class Wire>
bool MahjongRound<Wire>::IsKong(int code) const {
  return Has(rules_.exposedKongs, code) || Has(rules_.addedKongs, code) || Has(rules_.concealedKongs, code);
}

// A chair without melds counts as concealed, because all_of is true for an empty range; a single
// chow or pung makes it false.
template <class Wire>
bool MahjongRound<Wire>::IsConcealed(int chair) const {
  return std::all_of(melds_[chair].begin(), melds_[chair].end(),
                     [this](const Operate& meld) { return Has(rules_.concealedKongs, meld.code); });
}

template <class Wire>
void MahjongRound<Wire>::OnBegin(TableHost& host, Table& table) {
  // Only the first deal picks a banker at random; after that Finish has already settled who deals
  // next.
  if (deals_ == 0) {
    banker_ = static_cast<int>(host.random()() % kChairs);
  }
  // The flags are cleared without a notice, unlike in SetAuto.
  auto_ = {};
  Deal(host, table);
}

template <class Wire>
void MahjongRound<Wire>::Deal(TableHost& host, Table& table) {
  // A stacked wall is used once and unshuffled, so its order decides the hands; the next deal
  // finds stacked_ empty and shuffles again.
  if (stacked_.empty()) {
    wall_ = NewWall();
    std::shuffle(wall_.begin(), wall_.end(), host.random());
  } else {
    wall_ = std::move(stacked_);
    stacked_.clear();
  }
  for (int chair = 0; chair < kChairs; ++chair) {
    // Hands are cut from the back of the wall, the same end Draw takes from, so chair 0 gets the
    // very last tiles. The wall must hold at least kChairs times kHandTiles.
    hands_[chair].assign(wall_.end() - kHandTiles, wall_.end());
    wall_.resize(wall_.size() - kHandTiles);
    discards_[chair].clear();
    melds_[chair].clear();
  }
  ++deals_;
  winners_.clear();
  winningTile_ = 0;
  winFrom_ = -1;
  drewAfterKong_ = false;
  // Runs after the reset and before the start records are built, so a change the hook makes to
  // hands or wall still reaches the clients.
  OnDeal(host);
  for (int chair = 0; chair < kChairs; ++chair) {
    typename Wire::GameStart start;
    start.bankerChair = banker_;
    start.wallCount = static_cast<int>(wall_.size());
    start.hand = Bytes(hands_[chair]);
    OnStartRecord(start);
    host.SendToChair(chair, start);
  }
  // Nothing is queued behind the deal, so the first offer waits for the clients' deal to finish.
  wait_ = Wait::kDeal;
  waitChair_ = banker_;
  offers_.clear();
  // The timer keeps its own copy of the serial. If it was armed with 7 and something has since
  // raised waitSerial_ to 8, AfterDeal is not called.
  const long long serial = ++waitSerial_;
  host.Later(rules_.dealMs, [this, serial](TableHost& later, Table& at) {
    if (serial == waitSerial_) {
      AfterDeal(later, at);
    }
  });
}

// The wall must not be empty; each caller tests that first, since reading or removing a tile from
// an empty one is undefined.
template <class Wire>
std::uint8_t MahjongRound<Wire>::TakeReplacement() {
  std::uint8_t tile = 0;
  if (rules_.replacementsFromFront) {
    tile = wall_.front();
    wall_.erase(wall_.begin());
  } else {
    tile = wall_.back();
    wall_.pop_back();
  }
  return tile;
}

// Replaces set-aside tiles chair by chair, starting with the banker. The search restarts from the
// front after each swap, because erasing and appending invalidate the iterator and the replacement
// may itself have to be set aside. If the wall runs out, the remaining ones stay in the hand.
template <class Wire>
void MahjongRound<Wire>::ReplaceDealtFlowers(TableHost& host) {
  // Only a game whose set has flowers has a record for their replacement.
  if constexpr (requires { typename Wire::FlowersReplaced; }) {
    for (int k = 0; k < kChairs; ++k) {
      const int chair = (banker_ + k) % kChairs;
      Tiles& hand = hands_[chair];
      int replaced = 0;
      for (auto flower = std::find_if(hand.begin(), hand.end(), [this](std::uint8_t t) { return SetsAside(t); });
           flower != hand.end() && !wall_.empty();
           flower = std::find_if(hand.begin(), hand.end(), [this](std::uint8_t t) { return SetsAside(t); })) {
        const std::uint8_t tile = *flower;
        hand.erase(flower);
        OnSetAside(chair, tile);
        ++replaced;
        hand.push_back(TakeReplacement());
      }
      if (replaced == 0) {
        continue;
      }
      for (int seat = 0; seat < kChairs; ++seat) {
        typename Wire::FlowersReplaced notice;
        notice.chair = chair;
        notice.flowers = replaced;
        // Only the owner sees the new hand; the others learn just how many tiles were replaced.
        if (seat == chair) {
          notice.hand = Bytes(hand);
        }
        host.SendToChair(seat, notice);
      }
    }
  }
}

// The plain discard offer goes first, and a win is tested on the hand with the drawn tile already
// in it.
template <class Wire>
auto MahjongRound<Wire>::DrawOffers(int chair, std::uint8_t drawn) const -> std::vector<Operate> {
  std::vector<Operate> offers = {Op(kDiscardFlag, 0)};
  const Tiles& hand = hands_[chair];
  if (WinsBy(hand, melds_[chair], true)) {
    offers.push_back(Op(kWin, drawn));
  }
  // A kong needs a replacement tile, so none is offered once the wall is empty.
  if (!wall_.empty()) {
    for (const std::uint8_t kind : PlayingKinds()) {
      if (mahjong::Count(hand, kind) == 4) {
        for (const int code : rules_.concealedKongs) {
          if (MayKong(chair, code, kind)) {
            offers.push_back(Op(code, kind));
          }
        }
      }
    }
    for (const Operate& meld : melds_[chair]) {
      const auto tile = static_cast<std::uint8_t>(static_cast<int>(meld.tile));
      // Any matching tile in the hand will do, not just the one drawn now, so a player can add to
      // the pung in a later turn.
      if (meld.code == kPung && mahjong::Count(hand, tile) > 0) {
        for (const int code : rules_.addedKongs) {
          if (MayKong(chair, code, tile)) {
            offers.push_back(Op(code, tile));
          }
        }
      }
    }
  }
  AddOwnOffers(chair, offers);
  return offers;
}

// Works on copies, so asking what a chair could do with a discard changes nothing.
template <class Wire>
auto MahjongRound<Wire>::ClaimOffers(int chair, int fromChair, std::uint8_t tile) const -> std::vector<Operate> {
  std::vector<Operate> offers;
  const Tiles& hand = hands_[chair];
  Tiles with = hand;
  with.push_back(tile);
  if ((!rules_.discardWinNeedsConcealedHand || IsConcealed(chair)) && WinsBy(with, melds_[chair], false)) {
    offers.push_back(Op(kWin, tile));
  }
  // This comes after the win test, so a chair limited to wins still gets that offer but no pung,
  // kong or chow.
  if (WinOnly(chair)) {
    return offers;
  }
  const int held = mahjong::Count(hand, tile);
  // Two held tiles and the discard make a pung. Holding three gives both the pung and the kong
  // offers.
  if (held >= 2) {
    offers.push_back(Op(kPung, tile));
  }
  if (held >= 3 && !wall_.empty()) {
    for (const int code : rules_.exposedKongs) {
      offers.push_back(Op(code, tile));
    }
  }
  // Only the chair right after the discarder may chow.
  if (rules_.chows && chair == Next(fromChair)) {
    for (const int code : {1, 2, 4}) {
      const Tiles taken = mahjong::TilesTaken(code, tile);
      Tiles rest = hand;
      // IsTile rejects shapes that would run past the valid tiles, and RemoveAll on the copy tells
      // whether the hand holds the tiles needed.
      if (std::all_of(taken.begin(), taken.end(), [](std::uint8_t t) { return mahjong::IsTile(t); }) &&
          mahjong::RemoveAll(rest, taken)) {
        offers.push_back(Op(code, tile));
      }
    }
  }
  return offers;
}

// An offer may pack several flags into one code: an offer of 6 accepts 2, 4 or 6. Zero is refused
// explicitly, because the mask test alone would let it match any offer.
template <class Wire>
bool MahjongRound<Wire>::Offered(int code, int tile) const {
  return std::any_of(offers_.begin(), offers_.end(), [code, tile](const Operate& offer) {
    return code != 0 && (offer.code & code) == code && offer.tile == tile;
  });
}

template <class Wire>
void MahjongRound<Wire>::Draw(TableHost& host, Table& table, int chair, bool afterKong) {
  // No winner has been set here, so Finish ends this as a drawn hand and the banker stays.
  if (wall_.empty()) {
    Finish(host, table);
    return;
  }
  // When one tile is left the game may handle that draw itself; a true result means the turn has
  // been taken over.
  if (wall_.size() == 1 && TakesLastDraw(host, table, chair)) {
    return;
  }
  std::uint8_t tile = 0;
  if (afterKong) {
    tile = TakeReplacement();
  } else {
    tile = wall_.back();
    wall_.pop_back();
  }
  Tiles setAside;
  // Each set-aside tile is replaced until an ordinary one comes. If the wall runs out on the way,
  // the hand ends without a draw record.
  while (SetsAside(tile)) {
    OnSetAside(chair, tile);
    setAside.push_back(tile);
    if (wall_.empty()) {
      Finish(host, table);
      return;
    }
    tile = TakeReplacement();
  }
  // The tile has to be in the hand before DrawOffers runs, as that counts kongs and tests the win
  // on the full hand.
  hands_[chair].push_back(tile);
  drewAfterKong_ = afterKong;
  lastDrawn_ = tile;
  wait_ = Wait::kDiscard;
  waitChair_ = chair;
  offers_ = DrawOffers(chair, tile);
  OnOffered(chair, true);
  if (!setAside.empty()) {
    BeforeDrawRecords(host, chair, setAside);
  }
  for (int seat = 0; seat < kChairs; ++seat) {
    typename Wire::PickCard draw;
    draw.wallCount = static_cast<int>(wall_.size());
    draw.chair = chair;
    OnDrawRecord(draw, seat, static_cast<int>(setAside.size()));
    // The tile, the offers and the ready hands are filled in only for the chair that drew; the
    // other records carry the chair and the wall count.
    if (seat == chair) {
      draw.tile = tile;
      for (const Operate& offer : offers_) {
        draw.offers.push_back(offer);
      }
      if (SendsReadyHands(table, chair)) {
        for (TingParam& record : ReadyHands(chair)) {
          draw.tings.push_back(std::move(record));
        }
      }
    }
    host.SendToChair(seat, draw);
  }
  ArmWait(host, table, kTurnMs);
}

// The caller must make sure the hand holds the tile: the result of the removal is not checked, and
// the tile joins the discards regardless.
template <class Wire>
void MahjongRound<Wire>::Discard(TableHost& host, Table& table, int chair, std::uint8_t tile) {
  mahjong::RemoveAll(hands_[chair], {tile});
  discards_[chair].push_back(tile);
  for (int seat = 0; seat < kChairs; ++seat) {
    typename Wire::PushCard push;
    push.chair = chair;
    push.tile = tile;
    if (seat == chair && SendsReadyHands(table, chair)) {
      // The tile has already left the hand, so this tests what the remaining tiles are waiting
      // for.
      const auto wins = [this, chair](const Tiles& with) { return Wins(with, melds_[chair]); };
      const Tiles needed = mahjong::NeededTiles(hands_[chair], wins, PlayingKinds());
      if (!needed.empty()) {
        TingParam& record = push.ting.get();
        record.discardTile = tile;
        record.winningTiles = Bytes(needed);
        // The fan and tiles-left lists run parallel to winningTiles: entry k of each belongs to
        // the same tile.
        for (const std::uint8_t winning : needed) {
          Tiles with = hands_[chair];
          with.push_back(winning);
          record.fanByWinningTile.push_back(FanOf(HandTypes(with, melds_[chair])));
          record.tilesLeftByWinningTile.push_back(UnseenBy(chair, winning));
        }
      }
    }
    host.SendToChair(seat, push);
  }
  AfterDiscardRecords(host, chair);
  // Claims are answered over several timers and messages, so the discard is remembered here for
  // Claim, Win and the next Draw.
  discardChair_ = chair;
  discardTile_ = tile;
  claimWinners_.clear();
  claimsToAsk_.clear();
  // Starting at 1 skips the discarder and lists the rest in turn order. With four chairs and a
  // discard from chair 2, that is 3, 0, 1.
  for (int k = 1; k < kChairs; ++k) {
    const int seat = (chair + k) % kChairs;
    std::vector<Operate> offers = ClaimOffers(seat, chair, tile);
    if (!offers.empty()) {
      claimsToAsk_.emplace_back(seat, std::move(offers));
    }
  }
  // A claim's rank: a win before a pung or kong before a chow.
  const auto priority = [](const std::vector<Operate>& offers) {
    // A chair is ranked by its best offer, so one that could chow or win is asked with the
    // winners.
    int rank = 0;
    for (const Operate& offer : offers) {
      const int code = offer.code;
      rank = std::max(rank, code == kWin ? 3 : IsChow(code) ? 1 : 2);
    }
    return rank;
  };
  // The sort must be stable: among equal ranks, the chair nearest after the discarder is asked
  // first.
  std::stable_sort(claimsToAsk_.begin(), claimsToAsk_.end(),
                   [&priority](const auto& a, const auto& b) { return priority(a.second) > priority(b.second); });
  AskNextClaim(host, table);
}

// Asks the first queued chair and waits; each pass or win calls this again. With the queue empty,
// collected winners end the hand, or else the next chair draws.
template <class Wire>
void MahjongRound<Wire>::AskNextClaim(TableHost& host, Table& table) {
  if (claimsToAsk_.empty()) {
    if (!claimWinners_.empty()) {
      Win(host, table, claimWinners_, discardChair_, discardTile_);
    } else {
      Draw(host, table, Next(discardChair_), false);
    }
    return;
  }
  wait_ = Wait::kClaim;
  waitChair_ = claimsToAsk_.front().first;
  // The offers are moved out before the entry is erased, as erasing shifts the others forward.
  offers_ = std::move(claimsToAsk_.front().second);
  claimsToAsk_.erase(claimsToAsk_.begin());
  OnOffered(waitChair_, false);
  typename Wire::OperateOffer offer;
  offer.chair = waitChair_;
  for (const Operate& op : offers_) {
    offer.offers.push_back(op);
  }
  OnOfferRecord(offer, waitChair_);
  host.SendToChair(waitChair_, offer);
  ArmWait(host, table, kTurnMs);
}

template <class Wire>
void MahjongRound<Wire>::Notify(TableHost& host, int fromChair, int chair, int code, int tile) {
  typename Wire::OperateNotify notice;
  notice.fromChair = fromChair;
  notice.chair = chair;
  notice.code = code;
  notice.tile = tile;
  host.SendToAll(notice);
}

// Relies on the claimed tile still being the discarder's last one, which holds because nobody
// discards while claims are open. Answer has already checked the offer.
template <class Wire>
void MahjongRound<Wire>::Claim(TableHost& host, Table& table, int chair, int code, std::uint8_t tile) {
  discards_[discardChair_].pop_back();
  mahjong::RemoveAll(hands_[chair], mahjong::TilesTaken(code, tile));
  melds_[chair].push_back(Op(code, tile));
  // The tile is gone, so chairs not yet asked lose their claim.
  claimsToAsk_.clear();
  Notify(host, discardChair_, chair, code, tile);
  AfterMeld(host, chair, code, tile);
  // A kong uses an extra tile and needs a replacement draw; after a chow or pung the chair
  // discards straight away.
  if (IsKong(code)) {
    Draw(host, table, chair, true);
  } else {
    OfferDiscardTurn(host, table, chair);
  }
}

template <class Wire>
void MahjongRound<Wire>::OwnKong(TableHost& host, Table& table, int chair, int code, std::uint8_t tile) {
  mahjong::RemoveAll(hands_[chair], mahjong::TilesTaken(code, tile));
  // An added kong turns the existing pung into a kong in place, while a concealed one becomes a
  // new meld.
  if (Has(rules_.addedKongs, code)) {
    for (Operate& meld : melds_[chair]) {
      if (meld.code == kPung && meld.tile == tile) {
        meld.code = code;
        break;
      }
    }
  } else {
    melds_[chair].push_back(Op(code, tile));
  }
  Notify(host, chair, chair, code, tile);
  AfterMeld(host, chair, code, tile);
  Draw(host, table, chair, true);
}

// Opens a turn without a draw, as after a chow or pung, which is why lastDrawn_ is set to 0.
template <class Wire>
void MahjongRound<Wire>::OfferDiscardTurn(TableHost& host, Table& table, int chair) {
  wait_ = Wait::kDiscard;
  waitChair_ = chair;
  lastDrawn_ = 0;
  offers_ = {Op(kDiscardFlag, 0)};
  AddOwnOffers(chair, offers_);
  OnOffered(chair, true);
  for (int seat = 0; seat < kChairs; ++seat) {
    typename Wire::OperateOffer offer;
    offer.chair = chair;
    if (seat == chair) {
      for (const Operate& op : offers_) {
        offer.offers.push_back(op);
      }
    } else if (rules_.discardTurnToAll) {
      // Takes the first entry as the plain discard offer, so AddOwnOffers must leave that one in
      // front.
      offer.offers.push_back(offers_[0]);
    }
    if (seat == chair && SendsReadyHands(table, chair)) {
      for (TingParam& record : ReadyHands(chair)) {
        offer.tings.push_back(std::move(record));
      }
    }
    OnOfferRecord(offer, seat);
    host.SendToChair(seat, offer);
  }
  ArmWait(host, table, kTurnMs);
}

template <class Wire>
void MahjongRound<Wire>::Win(TableHost& host, Table& table, std::vector<int> winners, int fromChair,
                             std::uint8_t tile) {
  winners_ = std::move(winners);
  winningTile_ = tile;
  winFrom_ = fromChair;
  // Raising the serial cancels the pending turn or claim timer, which would otherwise act in a
  // finished hand.
  ++waitSerial_;
  wait_ = Wait::kEnding;
  waitChair_ = -1;
  offers_.clear();
  for (const int winner : winners_) {
    // A winner on the own draw is also fromChair and already holds the tile; a winner on a discard
    // receives it here.
    if (winner != fromChair) {
      // Each winner's notice takes one discard from the giver on the clients, so the server does the same.
      if (!discards_[fromChair].empty()) {
        discards_[fromChair].pop_back();
      }
      hands_[winner].push_back(tile);
    }
    Notify(host, fromChair, winner, kWin, tile);
  }
  AfterWin(host, table);
}

// Cancels any pending timer, then closes the hand. EndGame comes last, once the result is sent and
// the next banker is known.
template <class Wire>
void MahjongRound<Wire>::Finish(TableHost& host, Table& table) {
  ++waitSerial_;
  wait_ = Wait::kNothing;
  waitChair_ = -1;
  offers_.clear();
  // Auto-play lasts the hand it began in: the clients hear it end before the result, so no cover outlives it.
  for (int chair = 0; chair < kChairs; ++chair) {
    SetAuto(host, chair, false);
  }
  // The result goes out before banker_ changes, so SendResult still sees the banker of the hand
  // just played.
  const std::map<int, int> gold = SendResult(host, table);
  // A winning banker stays; otherwise the first winner deals next; a drawn hand keeps the banker.
  if (!winners_.empty() && std::find(winners_.begin(), winners_.end(), banker_) == winners_.end()) {
    // With banker 1 and winners 3 and 0, chair 3 deals next; had chair 1 been among the winners,
    // it would have stayed.
    banker_ = winners_.front();
  }
  host.EndGame(gold);
}

template <class Wire>
void MahjongRound<Wire>::SetAuto(TableHost& host, int chair, bool on) {
  // An unchanged flag sends no notice, so callers may switch it off without asking first.
  if (auto_[chair] == on) {
    return;
  }
  auto_[chair] = on;
  typename Wire::Auto notice;
  notice.chair = chair;
  notice.on = on;
  host.SendToAll(notice);
}

// Needs wait_, waitChair_ and offers_ to be set already. Calling it again for the same wait
// restarts the clock, because the older timer then holds an outdated serial.
template <class Wire>
void MahjongRound<Wire>::ArmWait(TableHost& host, Table& table, long long playerMs) {
  const long long serial = ++waitSerial_;
  const int chair = waitChair_;
  const bool robot = IsRobot(table, chair);
  const long long delay = robot || auto_[chair] ? kRobotMs : playerMs;
  // Only the turn's own clock puts a player on auto-play; the short offers simply lapse.
  const bool turnClock = playerMs == kTurnMs;
  host.Later(delay, [this, serial, chair, robot, turnClock](TableHost& later, Table& at) {
    if (serial != waitSerial_) {
      return;
    }
    // The chair is looked up again when the timer fires, since its player may have left meanwhile.
    // Auto-play starts only if a real player sat there both then and now.
    const bool nowRobot = IsRobot(at, chair);
    if (!robot && !nowRobot && turnClock) {
      SetAuto(later, chair, true);
    }
    ActFor(later, at, chair, nowRobot);
  });
}

template <class Wire>
void MahjongRound<Wire>::ActFor(TableHost& host, Table& table, int chair, bool robot) {
  // The first offer holding the first of the codes; a player the server plays for only takes a win.
  const auto pick = [this](const std::vector<int>& codes) -> std::pair<int, int> {
    // The order of the codes is the preference: the first code is looked for in every offer before
    // the second is tried. Finding none gives 0, a pass.
    for (const int code : codes) {
      for (const Operate& offer : offers_) {
        if ((offer.code & code) != 0) {
          return {code, offer.tile};
        }
      }
    }
    return {0, 0};
  };
  switch (wait_) {
    case Wait::kDiscard: {
      const auto [code, tile] = pick(robot ? rules_.robotDrawPicks : std::vector<int>{kWin});
      if (code != 0) {
        Answer(host, table, chair, code, tile);
        return;
      }
      // With nothing to pick, the turn still owes a discard, whereas a claim simply passes the 0
      // on to Answer.
      DiscardFor(host, table, chair, robot);
      return;
    }
    case Wait::kClaim: {
      const auto [code, tile] = pick(robot ? rules_.robotClaimPicks : std::vector<int>{kWin});
      Answer(host, table, chair, code, tile);
      return;
    }
    default:
      ActForOwnWait(host, table, chair, robot);
      return;
  }
}

// Answers from a chair that is not awaited are dropped. So is a code that was not offered, and the
// wait and its timer then go on as before.
template <class Wire>
void MahjongRound<Wire>::Answer(TableHost& host, Table& table, int chair, int code, int tile) {
  if (chair != waitChair_) {
    return;
  }
  // The hook hears of passes and melds but not of wins, and it runs before the offer is checked.
  if (code != kWin && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
    BeforeAnswer(host, chair, code);
  }
  const auto chosen = static_cast<std::uint8_t>(tile);
  switch (wait_) {
    case Wait::kDiscard:
      if (code == 0) {
        // A pass in the own turn only clears the buttons; the discard is still owed.
        Notify(host, chair, chair, 0, 0);
      } else if (code == kWin && Offered(code, tile)) {
        Win(host, table, {chair}, chair, chosen);
      } else if ((Has(rules_.addedKongs, code) || Has(rules_.concealedKongs, code)) && Offered(code, tile)) {
        OwnKong(host, table, chair, code, chosen);
      }
      return;
    case Wait::kClaim:
      if (code == 0) {
        Notify(host, discardChair_, chair, 0, 0);
        AskNextClaim(host, table);
      } else if (code == kWin && Offered(code, tile)) {
        // The win is only noted here; AskNextClaim calls Win once the queue is empty, which is at
        // once when only one winner is allowed.
        claimWinners_.push_back(chair);
        if (rules_.severalWinners) {
          // Only the other winners are still asked; a win outranks every other claim.
          std::erase_if(claimsToAsk_, [](const auto& entry) {
            return std::none_of(entry.second.begin(), entry.second.end(),
                                [](const Operate& offer) { return offer.code == kWin; });
          });
        } else {
          claimsToAsk_.clear();
        }
        AskNextClaim(host, table);
      } else if ((IsChow(code) || code == kPung || Has(rules_.exposedKongs, code)) && Offered(code, tile)) {
        Claim(host, table, chair, code, chosen);
      }
      return;
    default:
      AnswerOwnWait(host, table, chair, code, tile);
      return;
  }
}

// True means the opcode was recognised, not that the request was carried out: a body that fails to
// decode or comes at the wrong time is dropped quietly.
template <class Wire>
bool MahjongRound<Wire>::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body,
                                   int length) {
  const char* bytes = static_cast<const char*>(body);
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  switch (opcode) {
    case Wire::PushCardRequest::kOpcode: {
      typename Wire::PushCardRequest request;
      if (trivem::Decode(request, bytes, length) && wait_ == Wait::kDiscard && chair == waitChair_) {
        const auto tile = static_cast<std::uint8_t>(static_cast<int>(request.tile));
        // The tile must be a playing kind, be in the hand and be allowed by the game, which gives
        // Discard the tile it relies on.
        if (mahjong::Count(PlayingKinds(), tile) > 0 && mahjong::Count(hands_[chair], tile) > 0 &&
            MayDiscard(chair, tile)) {
          OnDiscardRequest(host, chair, request);
          Discard(host, table, chair, tile);
        }
      }
      return true;
    }
    case Wire::OperateRequest::kOpcode: {
      typename Wire::OperateRequest request;
      if (trivem::Decode(request, bytes, length) && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
        Answer(host, table, chair, request.code, request.tile);
      }
      return true;
    }
    case Wire::AutoRequest::kOpcode: {
      typename Wire::AutoRequest request;
      // A client can only switch auto-play off; a request to switch it on has no effect.
      if (trivem::Decode(request, bytes, length) && !request.on) {
        SetAuto(host, chair, false);
        // The running timer may be the short one used for auto-play, so the returning player gets
        // a full turn clock.
        if (chair == waitChair_ && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
          ArmWait(host, table, kTurnMs);
        }
      }
      return true;
    }
    case Wire::HuRequest::kOpcode:
      // Wins come through the operation request; this one is taken and ignored.
      return true;
    default:
      return OnGameRequest(host, table, chair, opcode, bytes, length);
  }
}

// Rebuilds the whole view for a returning chair; between hands there is nothing to send.
template <class Wire>
void MahjongRound<Wire>::OnSeated(TableHost& host, Table& table, int chair) {
  if (wait_ == Wait::kNothing || chair < 0 || chair >= kChairs) {
    return;
  }
  typename Wire::Reconnect state;
  state.bankerChair = banker_;
  state.wallCount = static_cast<int>(wall_.size());
  for (int seat = 0; seat < kChairs; ++seat) {
    state.autoPlayByChair.push_back(auto_[seat]);
    typename Wire::ReconnectCards cards;
    cards.discards = Bytes(discards_[seat]);
    for (const Operate& meld : melds_[seat]) {
      cards.melds.push_back(meld);
    }
    // Other chairs' tiles travel as face-down bytes: only their count is shown.
    cards.hand = seat == chair ? Bytes(hands_[seat]) : std::string(hands_[seat].size(), '\0');
    OnStateCards(cards, seat);
    state.cardsByChair.push_back(std::move(cards));
  }
  const bool turn = wait_ == Wait::kDiscard || wait_ == Wait::kClaim;
  // In other waits, such as the deal, clients are told that no chair is on turn even though
  // waitChair_ may be set.
  state.turnChair = turn || wait_ == Wait::kOpening || wait_ == Wait::kLastTile ? waitChair_ : Wire::kNoChair;
  state.mustDiscard = wait_ == Wait::kDiscard;
  OnStateRecord(state, chair);
  // The open offers are repeated to the awaited chair, but its clock is not restarted here.
  if (turn && chair == waitChair_) {
    for (const Operate& offer : offers_) {
      state.offers.push_back(offer);
    }
    if (wait_ == Wait::kDiscard && SendsReadyHands(table, chair)) {
      for (TingParam& record : ReadyHands(chair)) {
        state.tings.push_back(std::move(record));
      }
    }
  }
  host.SendToChair(chair, state);
  if (chair == waitChair_) {
    AfterState(host, chair);
  }
}

template <class Wire>
void MahjongRound<Wire>::OnLeave(TableHost& host, Table& table, int chair) {
  // A chair left empty during a hand is played by the server from now on.
  const long long clock = ClockOf(wait_);
  // IsRobot counts an empty chair as a robot, so arming again shortens the delay to kRobotMs. A
  // wait with no clock of its own is left alone.
  if (chair == waitChair_ && clock > 0) {
    ArmWait(host, table, clock);
  }
}

// Counts what this chair can see: its hand, all discards and the melds. With one copy in hand and
// one discarded, kCopies less 2 are left; the result never drops below 0.
template <class Wire>
int MahjongRound<Wire>::UnseenBy(int chair, std::uint8_t tile) const {
  int seen = mahjong::Count(hands_[chair], tile);
  for (int seat = 0; seat < kChairs; ++seat) {
    seen += mahjong::Count(discards_[seat], tile);
    for (const Operate& meld : melds_[seat]) {
      seen += mahjong::Count(
          mahjong::MeldTiles(meld.code, static_cast<std::uint8_t>(static_cast<int>(meld.tile)), seat == chair), tile);
    }
  }
  return std::max(0, mahjong::kCopies - seen);
}

// Tries each different tile of the hand as the discard and keeps those that leave it waiting.
// Three copies of a tile give one record, thanks to the tried list.
template <class Wire>
auto MahjongRound<Wire>::ReadyHands(int chair) const -> std::vector<TingParam> {
  std::vector<TingParam> records;
  const Tiles& hand = hands_[chair];
  Tiles tried;
  for (const std::uint8_t discard : hand) {
    if (mahjong::Count(tried, discard) > 0) {
      continue;
    }
    tried.push_back(discard);
    Tiles rest = hand;
    mahjong::RemoveAll(rest, {discard});
    const auto wins = [this, chair](const Tiles& with) { return Wins(with, melds_[chair]); };
    const Tiles needed = mahjong::NeededTiles(rest, wins, PlayingKinds());
    if (needed.empty()) {
      continue;
    }
    TingParam record;
    record.discardTile = discard;
    record.winningTiles = Bytes(needed);
    for (const std::uint8_t tile : needed) {
      Tiles with = rest;
      with.push_back(tile);
      record.fanByWinningTile.push_back(FanOf(HandTypes(with, melds_[chair])));
      record.tilesLeftByWinningTile.push_back(UnseenBy(chair, tile));
    }
    records.push_back(std::move(record));
  }
  return records;
}

// The hand must not be empty. Prefers a discard that leaves the hand ready, and otherwise the tile
// with the fewest close neighbours.
template <class Wire>
std::uint8_t MahjongRound<Wire>::ChooseDiscard(int chair) const {
  const Tiles& hand = hands_[chair];
  // A hand whose discards the game restricts lets go the first tile it may.
  for (const std::uint8_t tile : hand) {
    // One forbidden tile is enough to skip the weighing below; if no tile is allowed, the last one
    // is returned.
    if (!MayDiscard(chair, tile)) {
      const auto allowed =
          std::find_if(hand.begin(), hand.end(), [this, chair](std::uint8_t t) { return MayDiscard(chair, t); });
      return allowed == hand.end() ? hand.back() : *allowed;
    }
  }
  const std::vector<TingParam> ready = ReadyHands(chair);
  if (!ready.empty()) {
    // Widest means the most different winning tiles, not the most copies left. On a tie the
    // earlier record is kept.
    const auto widest = std::max_element(ready.begin(), ready.end(), [](const auto& a, const auto& b) {
      return a.winningTiles.bytes().size() < b.winningTiles.bytes().size();
    });
    return static_cast<std::uint8_t>(static_cast<int>(widest->discardTile));
  }
  std::uint8_t chosen = hand.back();
  int fewest = 1 << 30;
  for (const std::uint8_t tile : hand) {
    int neighbours = 0;
    for (const std::uint8_t other : hand) {
      if (mahjong::SuitOf(other) != mahjong::SuitOf(tile)) {
        continue;
      }
      // Each tile also meets itself, so the lowest score is 2. With 1, 2 and 5 of one suit, 1 and
      // 2 score 3 each and 5 scores 2, so 5 goes.
      const int gap = std::abs(mahjong::NumberOf(other) - mahjong::NumberOf(tile));
      neighbours += gap == 0 ? 2 : gap <= 2 ? 1 : 0;
    }
    // On equal scores the higher tile value is discarded.
    if (neighbours < fewest || (neighbours == fewest && tile > chosen)) {
      fewest = neighbours;
      chosen = tile;
    }
  }
  return chosen;
}

}  // namespace standin
