#include "standin/changsha_game.h"

#include <algorithm>
#include <string>

#include "standin/changsha_codes.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using namespace changsha;

}  // namespace

bool ChangshaGame::IsRobot(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player == nullptr || player->robot;
}

bool ChangshaGame::IsVip(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player != nullptr && !player->robot && player->vipLevel > 0;
}

void ChangshaGame::OnBegin(TableHost& host, Table& table) {
  if (deals_ == 0) {
    banker_ = static_cast<int>(host.random()() % kChairs);
  }
  auto_ = {};
  Deal(host, table);
}

void ChangshaGame::Deal(TableHost& host, Table& table) {
  wall_ = mahjong::FullWall();
  std::shuffle(wall_.begin(), wall_.end(), host.random());
  for (int chair = 0; chair < kChairs; ++chair) {
    hands_[chair].assign(wall_.end() - kHandTiles, wall_.end());
    wall_.resize(wall_.size() - kHandTiles);
    discards_[chair].clear();
    melds_[chair].clear();
    openingWins_[chair].clear();
  }
  ++deals_;
  winners_.clear();
  winningTile_ = 0;
  winFrom_ = -1;
  birdChair_ = -1;
  drewAfterKong_ = false;
  drewLastTile_ = false;
  for (int chair = 0; chair < kChairs; ++chair) {
    plovex::MSG_CSMJ_GAMESTART start;
    start.bankerChair = banker_;
    start.wallCount = static_cast<int>(wall_.size());
    start.hand = Bytes(hands_[chair]);
    host.SendToChair(chair, start);
  }
  // Nothing is queued behind the deal, so the first offer waits for the clients' deal to finish.
  wait_ = Wait::kDeal;
  waitChair_ = banker_;
  offers_.clear();
  const long long serial = ++waitSerial_;
  host.Later(kDealMs, [this, serial](TableHost& later, Table& at) {
    if (serial != waitSerial_) {
      return;
    }
    openingToAsk_.clear();
    for (int k = 0; k < kChairs; ++k) {
      const int chair = (banker_ + k) % kChairs;
      if (!OpeningWinTypes(hands_[chair]).empty()) {
        openingToAsk_.push_back(chair);
      }
    }
    OfferOpening(later, at);
  });
}

void ChangshaGame::OfferOpening(TableHost& host, Table& table) {
  if (openingToAsk_.empty()) {
    Draw(host, table, banker_, false);
    return;
  }
  wait_ = Wait::kOpening;
  waitChair_ = openingToAsk_.front();
  offers_ = {Op(kWin, 0)};
  plovex::MSG_CSMJ_OPERATE_QISHOU offer;
  offer.chair = waitChair_;
  offer.offers.push_back(offers_[0]);
  host.SendToChair(waitChair_, offer);
  ArmWait(host, table, kOpeningMs);
}

std::vector<CSMJ_OPERATE> ChangshaGame::DrawOffers(int chair, std::uint8_t drawn) const {
  std::vector<CSMJ_OPERATE> offers = {Op(kDiscardFlag, 0)};
  const Tiles& hand = hands_[chair];
  if (!WinTypes(hand, melds_[chair]).empty()) {
    offers.push_back(Op(kWin, drawn));
  }
  if (wall_.empty()) {
    return offers;
  }
  for (const std::uint8_t kind : mahjong::Kinds()) {
    if (mahjong::Count(hand, kind) == 4) {
      offers.push_back(Op(kKongConcealed, kind));
      offers.push_back(Op(plovex::kCsmjOpBuConcealed, kind));
    }
  }
  for (const CSMJ_OPERATE& meld : melds_[chair]) {
    const auto tile = static_cast<std::uint8_t>(static_cast<int>(meld.tile));
    if (meld.code == kPung && mahjong::Count(hand, tile) > 0) {
      offers.push_back(Op(kKongAdded, tile));
      offers.push_back(Op(plovex::kCsmjOpBuAdded, tile));
    }
  }
  return offers;
}

std::vector<CSMJ_OPERATE> ChangshaGame::ClaimOffers(int chair, int fromChair, std::uint8_t tile) const {
  std::vector<CSMJ_OPERATE> offers;
  const Tiles& hand = hands_[chair];
  Tiles with = hand;
  with.push_back(tile);
  if (!WinTypes(with, melds_[chair]).empty()) {
    offers.push_back(Op(kWin, tile));
  }
  const int held = mahjong::Count(hand, tile);
  if (held >= 2) {
    offers.push_back(Op(kPung, tile));
  }
  if (held >= 3 && !wall_.empty()) {
    offers.push_back(Op(kKongExposed, tile));
    offers.push_back(Op(plovex::kCsmjOpBuExposed, tile));
  }
  if (chair == Next(fromChair)) {
    for (const int code : {1, 2, 4}) {
      const Tiles taken = mahjong::TilesTaken(code, tile);
      Tiles rest = hand;
      if (std::all_of(taken.begin(), taken.end(), [](std::uint8_t t) { return mahjong::IsTile(t); }) &&
          mahjong::RemoveAll(rest, taken)) {
        offers.push_back(Op(code, tile));
      }
    }
  }
  return offers;
}

bool ChangshaGame::Offered(int code, int tile) const {
  return std::any_of(offers_.begin(), offers_.end(), [code, tile](const CSMJ_OPERATE& offer) {
    return code != 0 && (offer.code & code) == code && offer.tile == tile;
  });
}

void ChangshaGame::Draw(TableHost& host, Table& table, int chair, bool afterKong) {
  if (wall_.empty()) {
    Finish(host, table);
    return;
  }
  if (wall_.size() == 1) {
    lastTileAsked_ = 0;
    OfferLastTile(host, table, chair);
    return;
  }
  const std::uint8_t tile = wall_.back();
  wall_.pop_back();
  hands_[chair].push_back(tile);
  drewAfterKong_ = afterKong;
  drewLastTile_ = false;
  lastDrawn_ = tile;
  wait_ = Wait::kDiscard;
  waitChair_ = chair;
  offers_ = DrawOffers(chair, tile);
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_CSMJ_PICKCARD draw;
    draw.wallCount = static_cast<int>(wall_.size());
    draw.chair = chair;
    if (seat == chair) {
      draw.tile = tile;
      for (const CSMJ_OPERATE& offer : offers_) {
        draw.offers.push_back(offer);
      }
      if (IsVip(table, chair)) {
        for (plovex::CSMJ_TING_PARAM& record : ReadyHands(chair)) {
          draw.tings.push_back(std::move(record));
        }
      }
    }
    host.SendToChair(seat, draw);
  }
  ArmWait(host, table, kTurnMs);
}

void ChangshaGame::OfferLastTile(TableHost& host, Table& table, int chair) {
  wait_ = Wait::kLastTile;
  waitChair_ = chair;
  offers_ = {Op(plovex::kCsmjOpHaidi, 0)};
  plovex::MSG_CSMJ_OPERATE_HAIDI offer;
  offer.chair = chair;
  offer.offers.push_back(offers_[0]);
  host.SendToChair(chair, offer);
  ArmWait(host, table, kLastTileMs);
}

void ChangshaGame::TakeLastTile(TableHost& host, Table& table, int chair) {
  const std::uint8_t tile = wall_.back();
  wall_.pop_back();
  hands_[chair].push_back(tile);
  lastDrawn_ = tile;
  drewAfterKong_ = false;
  drewLastTile_ = true;
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_CSMJ_PICKHAIDICARD draw;
    draw.chair = chair;
    draw.tile = seat == chair ? tile : 0;
    host.SendToChair(seat, draw);
  }
  // The last tile wins when it can; otherwise it goes to the discards and the hand is drawn.
  if (!WinTypes(hands_[chair], melds_[chair]).empty()) {
    Win(host, table, {chair}, chair, tile);
    return;
  }
  mahjong::RemoveAll(hands_[chair], {tile});
  discards_[chair].push_back(tile);
  plovex::MSG_CSMJ_PUSHHAIDICARD discard;
  discard.chair = chair;
  discard.tile = tile;
  host.SendToAll(discard);
  Finish(host, table);
}

void ChangshaGame::Discard(TableHost& host, Table& table, int chair, std::uint8_t tile) {
  mahjong::RemoveAll(hands_[chair], {tile});
  discards_[chair].push_back(tile);
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_CSMJ_PUSHCARD push;
    push.chair = chair;
    push.tile = tile;
    if (seat == chair && IsVip(table, chair)) {
      const auto wins = [this, chair](const Tiles& with) { return !WinTypes(with, melds_[chair]).empty(); };
      const Tiles needed = mahjong::NeededTiles(hands_[chair], wins);
      if (!needed.empty()) {
        plovex::CSMJ_TING_PARAM& record = push.ting.get();
        record.discardTile = tile;
        record.winningTiles = Bytes(needed);
        for (const std::uint8_t winning : needed) {
          Tiles with = hands_[chair];
          with.push_back(winning);
          record.fanByWinningTile.push_back(ValueOf(WinTypes(with, melds_[chair])));
          record.tilesLeftByWinningTile.push_back(UnseenBy(chair, winning));
        }
      }
    }
    host.SendToChair(seat, push);
  }
  discardChair_ = chair;
  discardTile_ = tile;
  claimWinners_.clear();
  claimsToAsk_.clear();
  for (int k = 1; k < kChairs; ++k) {
    const int seat = (chair + k) % kChairs;
    std::vector<CSMJ_OPERATE> offers = ClaimOffers(seat, chair, tile);
    if (!offers.empty()) {
      claimsToAsk_.emplace_back(seat, std::move(offers));
    }
  }
  std::stable_sort(claimsToAsk_.begin(), claimsToAsk_.end(),
                   [](const auto& a, const auto& b) { return Priority(a.second) > Priority(b.second); });
  AskNextClaim(host, table);
}

void ChangshaGame::AskNextClaim(TableHost& host, Table& table) {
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
  offers_ = std::move(claimsToAsk_.front().second);
  claimsToAsk_.erase(claimsToAsk_.begin());
  plovex::MSG_CSMJ_OPERATE offer;
  offer.chair = waitChair_;
  for (const CSMJ_OPERATE& op : offers_) {
    offer.offers.push_back(op);
  }
  host.SendToChair(waitChair_, offer);
  ArmWait(host, table, kTurnMs);
}

void ChangshaGame::Notify(TableHost& host, int fromChair, int chair, int code, int tile) {
  plovex::MSG_CSMJ_OPERATE_NOTIFY notice;
  notice.fromChair = fromChair;
  notice.chair = chair;
  notice.code = code;
  notice.tile = tile;
  host.SendToAll(notice);
}

void ChangshaGame::Claim(TableHost& host, Table& table, int chair, int code, std::uint8_t tile) {
  discards_[discardChair_].pop_back();
  mahjong::RemoveAll(hands_[chair], mahjong::TilesTaken(code, tile));
  melds_[chair].push_back(Op(code, tile));
  claimsToAsk_.clear();
  Notify(host, discardChair_, chair, code, tile);
  if (IsKong(code)) {
    Draw(host, table, chair, true);
  } else {
    OfferDiscardTurn(host, table, chair);
  }
}

void ChangshaGame::OwnKong(TableHost& host, Table& table, int chair, int code, std::uint8_t tile) {
  mahjong::RemoveAll(hands_[chair], mahjong::TilesTaken(code, tile));
  if (code == kKongAdded || code == plovex::kCsmjOpBuAdded) {
    for (CSMJ_OPERATE& meld : melds_[chair]) {
      if (meld.code == kPung && meld.tile == tile) {
        meld.code = code;
        break;
      }
    }
  } else {
    melds_[chair].push_back(Op(code, tile));
  }
  Notify(host, chair, chair, code, tile);
  Draw(host, table, chair, true);
}

void ChangshaGame::OfferDiscardTurn(TableHost& host, Table& table, int chair) {
  wait_ = Wait::kDiscard;
  waitChair_ = chair;
  lastDrawn_ = 0;
  offers_ = {Op(kDiscardFlag, 0)};
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_CSMJ_OPERATE offer;
    offer.chair = chair;
    offer.offers.push_back(offers_[0]);
    if (seat == chair && IsVip(table, chair)) {
      for (plovex::CSMJ_TING_PARAM& record : ReadyHands(chair)) {
        offer.tings.push_back(std::move(record));
      }
    }
    host.SendToChair(seat, offer);
  }
  ArmWait(host, table, kTurnMs);
}

void ChangshaGame::Win(TableHost& host, Table& table, std::vector<int> winners, int fromChair, std::uint8_t tile) {
  winners_ = std::move(winners);
  winningTile_ = tile;
  winFrom_ = fromChair;
  ++waitSerial_;
  wait_ = Wait::kEnding;
  waitChair_ = -1;
  offers_.clear();
  for (const int winner : winners_) {
    if (winner != fromChair) {
      // Each winner's notice takes one discard from the giver on the clients, so the server does the same.
      if (!discards_[fromChair].empty()) {
        discards_[fromChair].pop_back();
      }
      hands_[winner].push_back(tile);
    }
    Notify(host, fromChair, winner, kWin, tile);
  }
  const std::uint8_t bird = wall_.empty() ? tile : wall_.back();
  if (!wall_.empty()) {
    wall_.pop_back();
  }
  birdChair_ = (banker_ + mahjong::NumberOf(bird) - 1) % kChairs;
  plovex::MSG_CSMJ_NIAOCARD niao;
  niao.wallCount = static_cast<int>(wall_.size());
  niao.birdTile = bird;
  niao.birdChair = birdChair_;
  niao.winningTile = tile;
  std::array<trivem::VectorT<CSMJ_OPERATE>*, kChairs> melds = {&niao.meldsOfChair0, &niao.meldsOfChair1,
                                                               &niao.meldsOfChair2, &niao.meldsOfChair3};
  std::array<trivem::StringField*, kChairs> hands = {&niao.handOfChair0, &niao.handOfChair1, &niao.handOfChair2,
                                                     &niao.handOfChair3};
  for (const int winner : winners_) {
    niao.openChairs.push_back(winner);
  }
  for (int chair = 0; chair < kChairs; ++chair) {
    for (const CSMJ_OPERATE& meld : melds_[chair]) {
      melds[chair]->push_back(meld);
    }
    Tiles shown = hands_[chair];
    if (std::find(winners_.begin(), winners_.end(), chair) != winners_.end()) {
      mahjong::RemoveAll(shown, {tile});
    }
    *hands[chair] = Bytes(shown);
  }
  host.SendToAll(niao);
  host.Later(kBirdMs, [this](TableHost& later, Table& at) {
    if (wait_ == Wait::kEnding) {
      Finish(later, at);
    }
  });
}

void ChangshaGame::Finish(TableHost& host, Table& table) {
  ++waitSerial_;
  wait_ = Wait::kNothing;
  waitChair_ = -1;
  offers_.clear();
  std::array<int, kChairs> score{};
  std::array<int, kChairs> opening{};
  std::array<int, kChairs> huCount{};
  std::array<std::vector<int>, kChairs> fans;
  // Each opening-hand win takes two from every other chair for each of its types.
  for (int chair = 0; chair < kChairs; ++chair) {
    const int worth = 2 * static_cast<int>(openingWins_[chair].size());
    for (int other = 0; other < kChairs; ++other) {
      if (other != chair) {
        opening[chair] += worth;
        opening[other] -= worth;
      }
    }
  }
  const bool selfDrawn = winners_.size() == 1 && winners_[0] == winFrom_;
  for (const int winner : winners_) {
    std::vector<int>& types = fans[winner];
    types = WinTypes(hands_[winner], melds_[winner]);
    if (winner == banker_) {
      types.push_back(kFanBanker);
    }
    if (selfDrawn) {
      types.push_back(kFanSelfDrawn);
      if (drewAfterKong_) {
        types.push_back(kFanKongDraw);
      }
      if (drewLastTile_) {
        types.push_back(kFanLastTile);
      }
    }
    huCount[winner] = ValueOf(types);
    // The bird doubles what passes between the winner and a payer when it lands on either.
    for (int payer = 0; payer < kChairs; ++payer) {
      if (payer == winner || (!selfDrawn && payer != winFrom_)) {
        continue;
      }
      const int amount = huCount[winner] * (birdChair_ == winner || birdChair_ == payer ? 2 : 1);
      score[winner] += amount;
      score[payer] -= amount;
    }
  }

  plovex::MSG_CSMJ_GAMEEND end;
  end.endKind = winners_.empty() ? plovex::kCsmjEndDrawn
                : selfDrawn      ? plovex::kCsmjEndSelfDrawn
                                 : plovex::kCsmjEndOnDiscard;
  end.discardChair = winners_.empty() || selfDrawn ? plovex::kCsmjNoChair : winFrom_;
  for (const int winner : winners_) {
    end.winnerChairs.push_back(winner);
  }
  std::array<trivem::StringField*, kChairs> hands = {&end.handOfChair0, &end.handOfChair1, &end.handOfChair2,
                                                     &end.handOfChair3};
  std::array<trivem::VectorT<CSMJ_OPERATE>*, kChairs> melds = {&end.meldsOfChair0, &end.meldsOfChair1,
                                                               &end.meldsOfChair2, &end.meldsOfChair3};
  std::array<trivem::VectorT<trivem::VariantIntT<int>>*, kChairs> fanTypes = {
      &end.fanTypesOfChair0, &end.fanTypesOfChair1, &end.fanTypesOfChair2, &end.fanTypesOfChair3};
  std::array<trivem::VectorT<trivem::VariantIntT<int>>*, kChairs> fanValues = {
      &end.fanValuesOfChair0, &end.fanValuesOfChair1, &end.fanValuesOfChair2, &end.fanValuesOfChair3};
  end.winningTile = winners_.empty() ? 0 : winningTile_;
  std::map<int, int> gold;
  for (int chair = 0; chair < kChairs; ++chair) {
    const bool won = std::find(winners_.begin(), winners_.end(), chair) != winners_.end();
    Tiles shown = hands_[chair];
    if (won) {
      mahjong::RemoveAll(shown, {winningTile_});
    }
    *hands[chair] = Bytes(shown);
    for (const CSMJ_OPERATE& meld : melds_[chair]) {
      melds[chair]->push_back(meld);
    }
    for (const int type : fans[chair]) {
      fanTypes[chair]->push_back(type);
      fanValues[chair]->push_back(FanValue(type));
    }
    gold[chair] = (score[chair] + opening[chair]) * table.baseGold();
    end.reserved9ByChair.push_back(0);
    end.scoreByChair.push_back(score[chair]);
    end.goldChangeByChair.push_back(gold[chair]);
    end.huCountByChair.push_back(huCount[chair]);
    end.winKindByChair.push_back(!won ? 0 : selfDrawn ? 1 : 2);
  }
  end.birdChair = winners_.empty() ? plovex::kCsmjNoChair : birdChair_;
  // Auto-play lasts the hand it began in: the clients hear it end before the result, so no cover outlives it.
  for (int chair = 0; chair < kChairs; ++chair) {
    SetAuto(host, chair, false);
  }
  host.SendToAll(end);
  // A winning banker stays; otherwise the first winner deals next; a drawn hand keeps the banker.
  if (!winners_.empty() && std::find(winners_.begin(), winners_.end(), banker_) == winners_.end()) {
    banker_ = winners_.front();
  }
  host.EndGame(gold);
}

void ChangshaGame::SetAuto(TableHost& host, int chair, bool on) {
  if (auto_[chair] == on) {
    return;
  }
  auto_[chair] = on;
  plovex::MSG_CSMJ_AUTO notice;
  notice.chair = chair;
  notice.on = on;
  host.SendToAll(notice);
}

void ChangshaGame::ArmWait(TableHost& host, Table& table, long long playerMs) {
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
    const bool nowRobot = IsRobot(at, chair);
    if (!robot && !nowRobot && turnClock) {
      SetAuto(later, chair, true);
    }
    ActFor(later, at, chair, nowRobot);
  });
}

void ChangshaGame::ActFor(TableHost& host, Table& table, int chair, bool robot) {
  const auto find = [this](std::initializer_list<int> codes) -> const CSMJ_OPERATE* {
    for (const int code : codes) {
      for (const CSMJ_OPERATE& offer : offers_) {
        if ((offer.code & code) != 0) {
          return &offer;
        }
      }
    }
    return nullptr;
  };
  switch (wait_) {
    case Wait::kOpening:
      Answer(host, table, chair, robot ? kWin : 0, 0);
      return;
    case Wait::kLastTile:
      Answer(host, table, chair, plovex::kCsmjOpHaidi, 0);
      return;
    case Wait::kDiscard: {
      const CSMJ_OPERATE* take =
          robot ? find({kWin, plovex::kCsmjOpBuConcealed, plovex::kCsmjOpBuAdded}) : find({kWin});
      if (take != nullptr) {
        const int code = (take->code & kWin) != 0 ? kWin : static_cast<int>(take->code);
        Answer(host, table, chair, code, take->tile);
        return;
      }
      Discard(host, table, chair, ChooseDiscard(chair));
      return;
    }
    case Wait::kClaim: {
      const CSMJ_OPERATE* take = robot ? find({kWin, plovex::kCsmjOpBuExposed, kPung, 1, 2, 4}) : find({kWin});
      if (take == nullptr) {
        Answer(host, table, chair, 0, 0);
        return;
      }
      int code = take->code;
      for (const int bit : std::initializer_list<int>{kWin, plovex::kCsmjOpBuExposed, kPung, 1, 2, 4}) {
        if ((code & bit) != 0) {
          code = bit;
          break;
        }
      }
      Answer(host, table, chair, code, take->tile);
      return;
    }
    default:
      return;
  }
}

void ChangshaGame::Answer(TableHost& host, Table& table, int chair, int code, int tile) {
  if (chair != waitChair_) {
    return;
  }
  const auto chosen = static_cast<std::uint8_t>(tile);
  switch (wait_) {
    case Wait::kOpening: {
      const bool won = code == kWin && Offered(code, tile);
      if (code != 0 && !won) {
        return;
      }
      openingToAsk_.erase(openingToAsk_.begin());
      if (won) {
        openingWins_[chair] = OpeningWinTypes(hands_[chair]);
        plovex::MSG_CSMJ_OPERATE_QISHOU_FANPAI shown;
        shown.chair = chair;
        shown.hand = Bytes(hands_[chair]);
        for (const int type : openingWins_[chair]) {
          shown.winTypes.push_back(type);
        }
        host.SendToAll(shown);
      }
      Notify(host, chair, chair, 0, 0);
      if (!won) {
        OfferOpening(host, table);
        return;
      }
      // The revealed hand stays open for a while before play goes on.
      wait_ = Wait::kDeal;
      const long long serial = ++waitSerial_;
      host.Later(kRevealMs, [this, serial](TableHost& later, Table& at) {
        if (serial == waitSerial_) {
          OfferOpening(later, at);
        }
      });
      return;
    }
    case Wait::kLastTile:
      if (code == plovex::kCsmjOpHaidi && Offered(code, tile)) {
        Notify(host, chair, chair, code, 0);
        TakeLastTile(host, table, chair);
      } else if (code == 0) {
        Notify(host, chair, chair, 0, 0);
        if (++lastTileAsked_ >= kChairs) {
          Finish(host, table);
        } else {
          OfferLastTile(host, table, Next(chair));
        }
      }
      return;
    case Wait::kDiscard:
      if (code == 0) {
        // A pass in the own turn only clears the buttons; the discard is still owed.
        Notify(host, chair, chair, 0, 0);
      } else if (code == kWin && Offered(code, tile)) {
        Win(host, table, {chair}, chair, chosen);
      } else if ((code == kKongAdded || code == kKongConcealed || code == plovex::kCsmjOpBuAdded ||
                  code == plovex::kCsmjOpBuConcealed) &&
                 Offered(code, tile)) {
        OwnKong(host, table, chair, code, chosen);
      }
      return;
    case Wait::kClaim:
      if (code == 0) {
        Notify(host, discardChair_, chair, 0, 0);
        AskNextClaim(host, table);
      } else if (code == kWin && Offered(code, tile)) {
        claimWinners_.push_back(chair);
        // Only the other winners are still asked; a win outranks every other claim.
        std::erase_if(claimsToAsk_, [](const auto& entry) {
          return std::none_of(entry.second.begin(), entry.second.end(),
                              [](const CSMJ_OPERATE& offer) { return offer.code == kWin; });
        });
        AskNextClaim(host, table);
      } else if ((IsChow(code) || code == kPung || code == kKongExposed || code == plovex::kCsmjOpBuExposed) &&
                 Offered(code, tile)) {
        Claim(host, table, chair, code, chosen);
      }
      return;
    default:
      return;
  }
}

bool ChangshaGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  const char* bytes = static_cast<const char*>(body);
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  switch (opcode) {
    case plovex::MSG_CSMJ_PUSHCARD_REQUEST::kOpcode: {
      plovex::MSG_CSMJ_PUSHCARD_REQUEST request;
      if (trivem::Decode(request, bytes, length) && wait_ == Wait::kDiscard && chair == waitChair_ &&
          mahjong::IsTile(request.tile) && mahjong::Count(hands_[chair], static_cast<std::uint8_t>(request.tile)) > 0) {
        Discard(host, table, chair, static_cast<std::uint8_t>(request.tile));
      }
      return true;
    }
    case plovex::MSG_CSMJ_OPERATE_REQUEST::kOpcode: {
      plovex::MSG_CSMJ_OPERATE_REQUEST request;
      if (trivem::Decode(request, bytes, length) && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
        Answer(host, table, chair, request.code, request.tile);
      }
      return true;
    }
    case plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST::kOpcode: {
      plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST request;
      if (trivem::Decode(request, bytes, length) && wait_ == Wait::kOpening) {
        Answer(host, table, chair, request.code, request.tile);
      }
      return true;
    }
    case plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST::kOpcode: {
      plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST request;
      if (trivem::Decode(request, bytes, length) && wait_ == Wait::kLastTile) {
        Answer(host, table, chair, request.code, request.tile);
      }
      return true;
    }
    case plovex::MSG_CSMJ_AUTO_REQUEST::kOpcode: {
      plovex::MSG_CSMJ_AUTO_REQUEST request;
      if (trivem::Decode(request, bytes, length) && !request.on) {
        SetAuto(host, chair, false);
        if (chair == waitChair_ && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
          ArmWait(host, table, kTurnMs);
        }
      }
      return true;
    }
    case plovex::MSG_CSMJ_HU_REQUEST::kOpcode:
      // Wins come through the operation request; this one is taken and ignored.
      return true;
    default:
      return false;
  }
}

void ChangshaGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (wait_ == Wait::kNothing || chair < 0 || chair >= kChairs) {
    return;
  }
  plovex::MSG_CSMJ_RECONNECT state;
  state.bankerChair = banker_;
  state.wallCount = static_cast<int>(wall_.size());
  for (int seat = 0; seat < kChairs; ++seat) {
    state.autoPlayByChair.push_back(auto_[seat]);
    plovex::MSG_CSMJ_RECONNECT_USERCARD cards;
    cards.discards = Bytes(discards_[seat]);
    for (const CSMJ_OPERATE& meld : melds_[seat]) {
      cards.melds.push_back(meld);
    }
    // Other chairs' tiles travel as face-down bytes: only their count is shown.
    cards.hand = seat == chair ? Bytes(hands_[seat]) : std::string(hands_[seat].size(), '\0');
    state.cardsByChair.push_back(std::move(cards));
  }
  const bool turn = wait_ == Wait::kDiscard || wait_ == Wait::kClaim;
  state.turnChair = turn || wait_ == Wait::kOpening || wait_ == Wait::kLastTile ? waitChair_ : plovex::kCsmjNoChair;
  state.mustDiscard = wait_ == Wait::kDiscard;
  if (turn && chair == waitChair_) {
    for (const CSMJ_OPERATE& offer : offers_) {
      state.offers.push_back(offer);
    }
    if (wait_ == Wait::kDiscard && IsVip(table, chair)) {
      for (plovex::CSMJ_TING_PARAM& record : ReadyHands(chair)) {
        state.tings.push_back(std::move(record));
      }
    }
  }
  host.SendToChair(chair, state);
  if (chair != waitChair_) {
    return;
  }
  // The two short offers have no place in the state record and are made again.
  if (wait_ == Wait::kOpening) {
    plovex::MSG_CSMJ_OPERATE_QISHOU offer;
    offer.chair = chair;
    offer.offers.push_back(offers_[0]);
    host.SendToChair(chair, offer);
  } else if (wait_ == Wait::kLastTile) {
    plovex::MSG_CSMJ_OPERATE_HAIDI offer;
    offer.chair = chair;
    offer.offers.push_back(offers_[0]);
    host.SendToChair(chair, offer);
  }
}

void ChangshaGame::OnLeave(TableHost& host, Table& table, int chair) {
  // A chair left empty during a hand is played by the server from now on.
  if (chair != waitChair_) {
    return;
  }
  if (wait_ == Wait::kDiscard || wait_ == Wait::kClaim) {
    ArmWait(host, table, kTurnMs);
  } else if (wait_ == Wait::kOpening) {
    ArmWait(host, table, kOpeningMs);
  } else if (wait_ == Wait::kLastTile) {
    ArmWait(host, table, kLastTileMs);
  }
}

}  // namespace standin
