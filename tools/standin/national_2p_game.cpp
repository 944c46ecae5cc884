#include "standin/national_2p_game.h"

#include <algorithm>
#include <map>
#include <string>

#include "standin/national_hand.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using mahjong::Tiles;
using national::SetsAndPair;
using national::SevenPairs;
using plovex::GB2PMJ_OPERATE;

constexpr int kCharacters = 1;
constexpr int kHonours = 4;
constexpr int kFlowerSuit = 5;
constexpr int kHonourKinds = 7;
constexpr int kFlowerKinds = 8;
constexpr int kDiscardFlag = 0x8000;
constexpr int kChowLow = 1;
constexpr int kChowMid = 2;
constexpr int kChowHigh = 4;
constexpr int kPung = 8;
constexpr int kKongExposed = 16;
constexpr int kKongAdded = 32;
constexpr int kKongConcealed = 64;
constexpr int kWin = 128;
constexpr int kReady = 256;
// A player may double at most this many times in a hand.
constexpr int kMostDoublings = 3;
int Other(int chair) {
  return 1 - chair;
}

std::string Bytes(const Tiles& tiles) {
  return std::string(tiles.begin(), tiles.end());
}

GB2PMJ_OPERATE Op(int code, int tile) {
  GB2PMJ_OPERATE op;
  op.code = code;
  op.tile = tile;
  return op;
}

bool IsChow(int code) {
  return code == kChowLow || code == kChowMid || code == kChowHigh;
}

bool IsKong(int code) {
  return code == kKongExposed || code == kKongAdded || code == kKongConcealed;
}

// Every face that plays: the characters and the honours.
Tiles Kinds() {
  Tiles kinds;
  for (int n = 1; n <= mahjong::kNumbers; ++n) {
    kinds.push_back(mahjong::MakeTile(kCharacters, n));
  }
  for (int n = 1; n <= kHonourKinds; ++n) {
    kinds.push_back(mahjong::MakeTile(kHonours, n));
  }
  return kinds;
}

bool Plays(std::uint8_t tile) {
  const int suit = mahjong::SuitOf(tile);
  const int number = mahjong::NumberOf(tile);
  return (suit == kCharacters && number >= 1 && number <= mahjong::kNumbers) ||
         (suit == kHonours && number >= 1 && number <= kHonourKinds);
}

// The tiles a meld shows.
Tiles MeldFaces(const GB2PMJ_OPERATE& meld) {
  const auto tile = static_cast<std::uint8_t>(meld.tile.value());
  if (IsKong(meld.code.value())) {
    return Tiles(4, tile);
  }
  Tiles faces = mahjong::TilesTaken(meld.code.value(), tile);
  faces.push_back(tile);
  return faces;
}

}  // namespace

Tiles National2pGame::FullWall() {
  Tiles wall;
  for (const std::uint8_t kind : Kinds()) {
    for (int copy = 0; copy < mahjong::kCopies; ++copy) {
      wall.push_back(kind);
    }
  }
  for (int n = 1; n <= kFlowerKinds; ++n) {
    wall.push_back(mahjong::MakeTile(kFlowerSuit, n));
  }
  return wall;
}

bool National2pGame::IsFlower(std::uint8_t tile) {
  return mahjong::SuitOf(tile) == kFlowerSuit && mahjong::NumberOf(tile) >= 1 &&
         mahjong::NumberOf(tile) <= kFlowerKinds;
}

bool National2pGame::Wins(const Tiles& concealed) {
  return SetsAndPair(concealed, false) || SevenPairs(concealed);
}

bool National2pGame::IsRobot(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player == nullptr || player->robot;
}

std::vector<National2pGame::Pattern> National2pGame::Patterns(int chair, bool selfDrawn) const {
  std::vector<Pattern> patterns;
  const Tiles& hand = hands_[chair];
  const bool closed = std::all_of(melds_[chair].begin(), melds_[chair].end(),
                                  [](const GB2PMJ_OPERATE& meld) { return meld.code.value() == kKongConcealed; });
  Tiles all = hand;
  bool meldsArePungs = true;
  for (const GB2PMJ_OPERATE& meld : melds_[chair]) {
    const Tiles faces = MeldFaces(meld);
    all.insert(all.end(), faces.begin(), faces.end());
    meldsArePungs = meldsArePungs && !IsChow(meld.code.value());
  }
  const bool honours =
      std::any_of(all.begin(), all.end(), [](std::uint8_t t) { return mahjong::SuitOf(t) == kHonours; });
  const bool characters =
      std::any_of(all.begin(), all.end(), [](std::uint8_t t) { return mahjong::SuitOf(t) == kCharacters; });
  if (melds_[chair].empty() && SevenPairs(hand)) {
    patterns.push_back({"七对", 12});
  } else if (meldsArePungs && SetsAndPair(hand, true)) {
    patterns.push_back({"碰碰和", 4});
  }
  if (!characters) {
    patterns.push_back({"字一色", 32});
  } else if (honours) {
    patterns.push_back({"混一色", 4});
  } else {
    patterns.push_back({"清一色", 5});
  }
  if (selfDrawn) {
    patterns.push_back(closed ? Pattern{"不求人", 3} : Pattern{"自摸", 3});
  } else if (closed) {
    patterns.push_back({"门前清", 2});
  }
  if (wall_.empty()) {
    patterns.push_back(selfDrawn ? Pattern{"妙手回春", 6} : Pattern{"海底捞月", 5});
  }
  if (flowers_[chair] > 0) {
    patterns.push_back({"花牌", flowers_[chair]});
  }
  return patterns;
}

int National2pGame::WinFan(int chair, bool selfDrawn) const {
  int fan = 0;
  for (const Pattern& pattern : Patterns(chair, selfDrawn)) {
    fan += pattern.fan;
  }
  return std::max(fan, 1);
}

int National2pGame::UnseenBy(int chair, std::uint8_t tile) const {
  int seen = mahjong::Count(hands_[chair], tile);
  for (int seat = 0; seat < kChairs; ++seat) {
    seen += mahjong::Count(discards_[seat], tile);
    for (const GB2PMJ_OPERATE& meld : melds_[seat]) {
      seen += mahjong::Count(MeldFaces(meld), tile);
    }
  }
  return std::max(0, mahjong::kCopies - seen);
}

std::vector<plovex::GB2PMJ_TING_PARAM> National2pGame::ReadyHands(int chair) const {
  std::vector<plovex::GB2PMJ_TING_PARAM> records;
  Tiles tried;
  for (const std::uint8_t discard : hands_[chair]) {
    if (std::find(tried.begin(), tried.end(), discard) != tried.end()) {
      continue;
    }
    tried.push_back(discard);
    Tiles rest = hands_[chair];
    mahjong::RemoveAll(rest, {discard});
    plovex::GB2PMJ_TING_PARAM record;
    Tiles winning;
    for (const std::uint8_t kind : Kinds()) {
      Tiles with = rest;
      with.push_back(kind);
      if (Wins(with)) {
        winning.push_back(kind);
        record.fanByWinningTile.push_back(trivem::VariantIntT<int>(1));
        record.tilesLeftByWinningTile.push_back(trivem::VariantIntT<int>(UnseenBy(chair, kind)));
      }
    }
    if (winning.empty()) {
      continue;
    }
    record.discardTile = discard;
    record.winningTiles = Bytes(winning);
    records.push_back(std::move(record));
  }
  return records;
}

std::uint8_t National2pGame::ChooseDiscard(int chair) const {
  const Tiles& hand = hands_[chair];
  const std::vector<plovex::GB2PMJ_TING_PARAM> ready = ReadyHands(chair);
  if (!ready.empty()) {
    return static_cast<std::uint8_t>(ready.front().discardTile.value());
  }
  std::uint8_t best = hand.back();
  int bestScore = 1 << 20;
  for (const std::uint8_t tile : hand) {
    int score = 4 * (mahjong::Count(hand, tile) - 1);
    if (mahjong::SuitOf(tile) == kCharacters) {
      for (const int k : {-2, -1, 1, 2}) {
        const int n = mahjong::NumberOf(tile) + k;
        if (n >= 1 && n <= mahjong::kNumbers && mahjong::Count(hand, mahjong::MakeTile(kCharacters, n)) > 0) {
          score += 3 - std::abs(k);
        }
      }
    }
    if (score < bestScore) {
      bestScore = score;
      best = tile;
    }
  }
  return best;
}

void National2pGame::OnBegin(TableHost& host, Table& table) {
  if (deals_ == 0) {
    banker_ = static_cast<int>(host.random()() % kChairs);
  }
  auto_ = {};
  Deal(host, table);
}

void National2pGame::Deal(TableHost& host, Table& table) {
  wall_ = FullWall();
  std::shuffle(wall_.begin(), wall_.end(), host.random());
  for (int chair = 0; chair < kChairs; ++chair) {
    hands_[chair].assign(wall_.end() - kHandTiles, wall_.end());
    wall_.resize(wall_.size() - kHandTiles);
    discards_[chair].clear();
    melds_[chair].clear();
  }
  flowers_ = {};
  ready_ = {};
  doublings_ = {};
  ++deals_;
  static constexpr std::array<int, 4> kMissions = {kChowLow, kPung, kKongExposed, kReady};
  missionType_ = kMissions[host.random()() % kMissions.size()];
  if (missionType_ == kChowLow) {
    missionTile_ = mahjong::MakeTile(kCharacters, 1 + static_cast<int>(host.random()() % mahjong::kNumbers));
  } else if (missionType_ == kReady) {
    missionTile_ = 0;
  } else {
    const Tiles kinds = Kinds();
    missionTile_ = kinds[host.random()() % kinds.size()];
  }
  missionDoneBy_ = -1;
  for (int chair = 0; chair < kChairs; ++chair) {
    plovex::MSG_GB2PMJ_GAMESTART start;
    start.bankerChair = banker_;
    start.wallCount = static_cast<int>(wall_.size());
    start.hand = Bytes(hands_[chair]);
    start.mission->type = missionType_;
    start.mission->tile = missionTile_;
    start.mission->multiple = kMissionMultiple;
    host.SendToChair(chair, start);
  }
  wait_ = Wait::kDeal;
  waitChair_ = banker_;
  offers_.clear();
  passWinFan_ = 0;
  const long long serial = ++waitSerial_;
  host.Later(kDealMs, [this, serial](TableHost& later, Table& at) {
    if (serial != waitSerial_) {
      return;
    }
    ReplaceDealtFlowers(later);
    Draw(later, at, banker_, false);
  });
}

void National2pGame::ReplaceDealtFlowers(TableHost& host) {
  for (int chair = 0; chair < kChairs; ++chair) {
    int replaced = 0;
    for (;;) {
      const auto flower = std::find_if(hands_[chair].begin(), hands_[chair].end(), IsFlower);
      if (flower == hands_[chair].end() || wall_.empty()) {
        break;
      }
      hands_[chair].erase(flower);
      ++replaced;
      hands_[chair].push_back(wall_.front());
      wall_.erase(wall_.begin());
    }
    if (replaced == 0) {
      continue;
    }
    flowers_[chair] += replaced;
    for (int seat = 0; seat < kChairs; ++seat) {
      plovex::MSG_GB2PMJ_BUHUA_DELIVER deliver;
      deliver.chair = chair;
      deliver.flowers = replaced;
      if (seat == chair) {
        deliver.hand = Bytes(hands_[chair]);
      }
      host.SendToChair(seat, deliver);
    }
  }
}

std::vector<GB2PMJ_OPERATE> National2pGame::DrawOffers(int chair) const {
  std::vector<GB2PMJ_OPERATE> offers = {Op(kDiscardFlag, 0)};
  const Tiles& hand = hands_[chair];
  if (Wins(hand)) {
    offers.push_back(Op(kWin, hand.back()));
  }
  if (!wall_.empty()) {
    for (const std::uint8_t kind : Kinds()) {
      if (mahjong::Count(hand, kind) == 4) {
        offers.push_back(Op(kKongConcealed, kind));
      }
    }
    for (const GB2PMJ_OPERATE& meld : melds_[chair]) {
      const auto tile = static_cast<std::uint8_t>(meld.tile.value());
      if (meld.code.value() == kPung && mahjong::Count(hand, tile) > 0) {
        offers.push_back(Op(kKongAdded, tile));
      }
    }
  }
  if (!ready_[chair] && !ReadyHands(chair).empty()) {
    offers.push_back(Op(kReady, 0));
  }
  return offers;
}

std::vector<GB2PMJ_OPERATE> National2pGame::ClaimOffers(int chair, std::uint8_t tile) const {
  std::vector<GB2PMJ_OPERATE> offers;
  const Tiles& hand = hands_[chair];
  Tiles with = hand;
  with.push_back(tile);
  if (Wins(with)) {
    offers.push_back(Op(kWin, tile));
  }
  // A declared ready hand only waits for its win.
  if (ready_[chair]) {
    return offers;
  }
  const int held = mahjong::Count(hand, tile);
  if (held >= 2) {
    offers.push_back(Op(kPung, tile));
  }
  if (held >= 3 && !wall_.empty()) {
    offers.push_back(Op(kKongExposed, tile));
  }
  if (mahjong::SuitOf(tile) == kCharacters) {
    for (const int code : {kChowLow, kChowMid, kChowHigh}) {
      const Tiles taken = mahjong::TilesTaken(code, tile);
      Tiles rest = hand;
      if (std::all_of(taken.begin(), taken.end(), Plays) &&
          std::all_of(taken.begin(), taken.end(), [](std::uint8_t t) { return mahjong::SuitOf(t) == kCharacters; }) &&
          mahjong::RemoveAll(rest, taken)) {
        offers.push_back(Op(code, tile));
      }
    }
  }
  return offers;
}

bool National2pGame::Offered(int code, int tile) const {
  return std::any_of(offers_.begin(), offers_.end(), [code, tile](const GB2PMJ_OPERATE& offer) {
    return code != 0 && offer.code.value() == code && (code == kReady || offer.tile.value() == tile);
  });
}

void National2pGame::Draw(TableHost& host, Table& table, int chair, bool fromBack) {
  Tiles flowers;
  std::uint8_t tile = 0;
  for (;;) {
    if (wall_.empty()) {
      Finish(host, table);
      return;
    }
    if (fromBack) {
      tile = wall_.front();
      wall_.erase(wall_.begin());
    } else {
      tile = wall_.back();
      wall_.pop_back();
    }
    if (!IsFlower(tile)) {
      break;
    }
    flowers.push_back(tile);
    ++flowers_[chair];
    fromBack = true;
  }
  hands_[chair].push_back(tile);
  SendDraw(host, table, chair, tile, flowers);
}

void National2pGame::SendDraw(TableHost& host, Table& table, int chair, std::uint8_t tile, const Tiles& flowers) {
  if (!flowers.empty()) {
    plovex::MSG_GB2PMJ_BUHUA_ANIMATION shown;
    shown.chair = chair;
    shown.flowers = Bytes(flowers);
    host.SendToAll(shown);
  }
  wait_ = Wait::kDiscard;
  waitChair_ = chair;
  offers_ = DrawOffers(chair);
  const bool win = std::any_of(offers_.begin(), offers_.end(), [](const auto& op) { return op.code.value() == kWin; });
  passWinFan_ = win ? WinFan(chair, true) << doublings_[chair] : 0;
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_GB2PMJ_PICKCARD draw;
    draw.wallCount = static_cast<int>(wall_.size());
    draw.chair = chair;
    if (seat == chair) {
      draw.tile = tile;
      for (const GB2PMJ_OPERATE& offer : offers_) {
        draw.offers.push_back(offer);
      }
      for (plovex::GB2PMJ_TING_PARAM& record : ReadyHands(chair)) {
        draw.tings.push_back(std::move(record));
      }
      draw.passWinFan = passWinFan_;
      draw.noDouble = doublings_[chair] >= kMostDoublings;
    }
    host.SendToChair(seat, draw);
  }
  ArmWait(host, table);
}

void National2pGame::Discard(TableHost& host, Table& table, int chair, std::uint8_t tile, bool declare) {
  mahjong::RemoveAll(hands_[chair], {tile});
  discards_[chair].push_back(tile);
  const std::vector<plovex::GB2PMJ_TING_PARAM> left = ReadyHands(chair);
  const auto needed = [this, chair]() {
    Tiles winning;
    for (const std::uint8_t kind : Kinds()) {
      Tiles with = hands_[chair];
      with.push_back(kind);
      if (Wins(with)) {
        winning.push_back(kind);
      }
    }
    return winning;
  }();
  const bool declares = declare && !ready_[chair] && !needed.empty();
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_GB2PMJ_PUSHCARD push;
    push.chair = chair;
    push.tile = tile;
    if (seat == chair && !needed.empty()) {
      push.ting->discardTile = tile;
      push.ting->winningTiles = Bytes(needed);
      for (const std::uint8_t winning : needed) {
        push.ting->fanByWinningTile.push_back(trivem::VariantIntT<int>(1));
        push.ting->tilesLeftByWinningTile.push_back(trivem::VariantIntT<int>(UnseenBy(chair, winning)));
      }
    }
    host.SendToChair(seat, push);
  }
  if (declares) {
    ready_[chair] = true;
    Notify(host, chair, chair, kReady, 0);
    NoteMission(host, chair, kReady, 0);
  }
  discardChair_ = chair;
  discardTile_ = tile;
  const int other = Other(chair);
  offers_ = ClaimOffers(other, tile);
  if (offers_.empty()) {
    Draw(host, table, other, false);
    return;
  }
  wait_ = Wait::kClaim;
  waitChair_ = other;
  const bool win = std::any_of(offers_.begin(), offers_.end(), [](const auto& op) { return op.code.value() == kWin; });
  Tiles with = hands_[other];
  with.push_back(tile);
  std::swap(hands_[other], with);
  passWinFan_ = win ? WinFan(other, false) << doublings_[other] : 0;
  std::swap(hands_[other], with);
  plovex::MSG_GB2PMJ_OPERATE offer;
  offer.chair = other;
  for (const GB2PMJ_OPERATE& op : offers_) {
    offer.offers.push_back(op);
  }
  offer.passWinFan = passWinFan_;
  offer.noDouble = doublings_[other] >= kMostDoublings;
  host.SendToChair(other, offer);
  ArmWait(host, table);
}

void National2pGame::Notify(TableHost& host, int fromChair, int chair, int code, int tile) {
  plovex::MSG_GB2PMJ_OPERATE_NOTIFY notice;
  notice.fromChair = fromChair;
  notice.chair = chair;
  notice.code = code;
  notice.tile = tile;
  host.SendToAll(notice);
}

void National2pGame::NoteMission(TableHost& host, int chair, int code, std::uint8_t tile) {
  if (missionDoneBy_ != -1) {
    return;
  }
  bool done = false;
  if (missionType_ == kReady) {
    done = code == kReady;
  } else if (missionType_ == kChowLow) {
    done = IsChow(code) && mahjong::Count(MeldFaces(Op(code, tile)), static_cast<std::uint8_t>(missionTile_)) > 0;
  } else if (missionType_ == kPung) {
    done = code == kPung && tile == missionTile_;
  } else if (missionType_ == kKongExposed) {
    done = IsKong(code) && tile == missionTile_;
  }
  if (!done) {
    return;
  }
  missionDoneBy_ = chair;
  plovex::MSG_GB2PMJ_MISSIONCOMPLETE complete;
  complete.chair = chair;
  host.SendToAll(complete);
}

void National2pGame::PassWin(TableHost& host, int chair) {
  if (passWinFan_ < 1) {
    return;
  }
  const int fan = passWinFan_ * 2;
  passWinFan_ = 0;
  ++doublings_[chair];
  std::erase_if(offers_, [](const GB2PMJ_OPERATE& offer) { return offer.code.value() == kWin; });
  plovex::MSG_GB2PMJ_GUOHU guohu;
  guohu.chair = chair;
  guohu.fan = fan;
  host.SendToAll(guohu);
}

void National2pGame::Claim(TableHost& host, Table& table, int chair, int code, std::uint8_t tile) {
  discards_[discardChair_].pop_back();
  mahjong::RemoveAll(hands_[chair], mahjong::TilesTaken(code, tile));
  melds_[chair].push_back(Op(code, tile));
  Notify(host, discardChair_, chair, code, tile);
  NoteMission(host, chair, code, tile);
  if (IsKong(code)) {
    Draw(host, table, chair, true);
  } else {
    OfferDiscardTurn(host, table, chair);
  }
}

void National2pGame::OwnKong(TableHost& host, Table& table, int chair, int code, std::uint8_t tile) {
  mahjong::RemoveAll(hands_[chair], mahjong::TilesTaken(code, tile));
  if (code == kKongAdded) {
    for (GB2PMJ_OPERATE& meld : melds_[chair]) {
      if (meld.code.value() == kPung && meld.tile.value() == tile) {
        meld.code = code;
        break;
      }
    }
  } else {
    melds_[chair].push_back(Op(code, tile));
  }
  Notify(host, chair, chair, code, tile);
  NoteMission(host, chair, code, tile);
  Draw(host, table, chair, true);
}

void National2pGame::OfferDiscardTurn(TableHost& host, Table& table, int chair) {
  wait_ = Wait::kDiscard;
  waitChair_ = chair;
  passWinFan_ = 0;
  offers_ = {Op(kDiscardFlag, 0)};
  if (!ready_[chair] && !ReadyHands(chair).empty()) {
    offers_.push_back(Op(kReady, 0));
  }
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_GB2PMJ_OPERATE offer;
    offer.chair = chair;
    if (seat == chair) {
      for (const GB2PMJ_OPERATE& op : offers_) {
        offer.offers.push_back(op);
      }
      for (plovex::GB2PMJ_TING_PARAM& record : ReadyHands(chair)) {
        offer.tings.push_back(std::move(record));
      }
    }
    host.SendToChair(seat, offer);
  }
  ArmWait(host, table);
}

void National2pGame::Win(TableHost& host, Table& table, int chair, int fromChair, std::uint8_t tile) {
  if (fromChair != chair) {
    discards_[fromChair].pop_back();
    hands_[chair].push_back(tile);
  }
  Notify(host, fromChair, chair, kWin, tile);
  ++waitSerial_;
  wait_ = Wait::kNothing;
  waitChair_ = -1;
  offers_.clear();
  passWinFan_ = 0;
  const bool selfDrawn = fromChair == chair;
  plovex::MSG_GB2PMJ_GAMEEND end;
  end.endKind = selfDrawn ? plovex::kGb2pmjEndSelfDrawn : plovex::kGb2pmjEndOnDiscard;
  end.winnerChair = chair;
  for (const GB2PMJ_OPERATE& meld : melds_[chair]) {
    end.winnerMelds.push_back(meld);
  }
  Tiles shown = hands_[chair];
  mahjong::RemoveAll(shown, {tile});
  end.winnerHand = Bytes(shown);
  end.winningTile = tile;
  int winFan = 0;
  for (const Pattern& pattern : Patterns(chair, selfDrawn)) {
    plovex::GB2PMJ_FAN line;
    line.name = pattern.name;
    line.fan = pattern.fan;
    end.fans.push_back(line);
    winFan += pattern.fan;
  }
  winFan = std::max(winFan, 1);
  end.winFan = winFan;
  end.readyBonus = ready_[chair];
  end.doublings = doublings_[chair];
  const bool mission = missionDoneBy_ == chair;
  end.missionMultiple = mission ? kMissionMultiple : 0;
  const int total = winFan * (ready_[chair] ? 2 : 1) * (1 << doublings_[chair]) * (mission ? kMissionMultiple : 1);
  end.totalFan = total;
  std::map<int, int> gold;
  gold[chair] = total * table.baseGold();
  gold[Other(chair)] = -total * table.baseGold();
  for (int seat = 0; seat < kChairs; ++seat) {
    end.goldByChair.push_back(trivem::VariantIntT<int>(gold[seat]));
    end.reserved9.push_back(trivem::VariantIntT<int>(0));
    SetAuto(host, seat, false);
  }
  host.SendToAll(end);
  banker_ = chair;
  host.EndGame(gold);
}

void National2pGame::Finish(TableHost& host, Table& table) {
  ++waitSerial_;
  wait_ = Wait::kNothing;
  waitChair_ = -1;
  offers_.clear();
  passWinFan_ = 0;
  // A drawn hand lays both hands open to the other player before the result.
  for (int chair = 0; chair < kChairs; ++chair) {
    plovex::MSG_GB2PMJ_SHOWCARDS shown;
    shown.chair = chair;
    for (const GB2PMJ_OPERATE& meld : melds_[chair]) {
      shown.melds.push_back(meld);
    }
    shown.hand = Bytes(hands_[chair]);
    host.SendToChair(Other(chair), shown);
    SetAuto(host, chair, false);
  }
  plovex::MSG_GB2PMJ_GAMEEND end;
  end.endKind = plovex::kGb2pmjEndDrawn;
  end.winnerChair = plovex::kGb2pmjNoChair;
  for (int seat = 0; seat < kChairs; ++seat) {
    end.goldByChair.push_back(trivem::VariantIntT<int>(0));
  }
  host.SendToAll(end);
  host.EndGame({{0, 0}, {1, 0}});
}

void National2pGame::SetAuto(TableHost& host, int chair, bool on) {
  if (auto_[chair] == on) {
    return;
  }
  auto_[chair] = on;
  plovex::MSG_GB2PMJ_AUTO notice;
  notice.chair = chair;
  notice.on = on;
  host.SendToAll(notice);
}

void National2pGame::ArmWait(TableHost& host, Table& table) {
  const long long serial = ++waitSerial_;
  const int chair = waitChair_;
  const bool robot = IsRobot(table, chair);
  const long long delay = robot || auto_[chair] ? kRobotMs : kTurnMs;
  host.Later(delay, [this, serial, chair, robot](TableHost& later, Table& at) {
    if (serial != waitSerial_) {
      return;
    }
    const bool nowRobot = IsRobot(at, chair);
    if (!robot && !nowRobot) {
      SetAuto(later, chair, true);
    }
    ActFor(later, at, chair, nowRobot);
  });
}

void National2pGame::ActFor(TableHost& host, Table& table, int chair, bool robot) {
  const auto offered = [this](int code) -> const GB2PMJ_OPERATE* {
    for (const GB2PMJ_OPERATE& offer : offers_) {
      if (offer.code.value() == code) {
        return &offer;
      }
    }
    return nullptr;
  };
  if (const GB2PMJ_OPERATE* win = offered(kWin)) {
    Answer(host, table, chair, kWin, win->tile.value());
    return;
  }
  if (wait_ == Wait::kDiscard) {
    if (robot) {
      if (const GB2PMJ_OPERATE* kong = offered(kKongConcealed)) {
        Answer(host, table, chair, kKongConcealed, kong->tile.value());
        return;
      }
    }
    const std::uint8_t tile = robot ? ChooseDiscard(chair) : hands_[chair].back();
    Discard(host, table, chair, tile, robot && offered(kReady) != nullptr);
    return;
  }
  if (wait_ == Wait::kClaim) {
    const GB2PMJ_OPERATE* pung = robot ? offered(kPung) : nullptr;
    Answer(host, table, chair, pung != nullptr ? kPung : 0, pung != nullptr ? pung->tile.value() : 0);
  }
}

void National2pGame::Answer(TableHost& host, Table& table, int chair, int code, int tile) {
  if (chair != waitChair_) {
    return;
  }
  const auto chosen = static_cast<std::uint8_t>(tile);
  if (code == kWin) {
    if (Offered(kWin, tile)) {
      Win(host, table, chair, wait_ == Wait::kClaim ? discardChair_ : chair, chosen);
    }
    return;
  }
  // Any other answer to a win passes it, and doubles.
  PassWin(host, chair);
  if (wait_ == Wait::kDiscard) {
    if (code == 0) {
      // A pass in the own turn only clears the buttons; the discard is still owed.
      Notify(host, chair, chair, 0, 0);
      ArmWait(host, table);
    } else if ((code == kKongAdded || code == kKongConcealed) && Offered(code, tile)) {
      OwnKong(host, table, chair, code, chosen);
    }
    return;
  }
  if (wait_ == Wait::kClaim) {
    if (code == 0) {
      Notify(host, discardChair_, chair, 0, discardTile_);
      Draw(host, table, chair, false);
    } else if ((IsChow(code) || code == kPung || code == kKongExposed) && Offered(code, tile)) {
      Claim(host, table, chair, code, chosen);
    }
  }
}

bool National2pGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body,
                               int length) {
  const char* bytes = static_cast<const char*>(body);
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  switch (opcode) {
    case plovex::MSG_GB2PMJ_PUSHCARD_REQUEST::kOpcode: {
      plovex::MSG_GB2PMJ_PUSHCARD_REQUEST request;
      if (trivem::Decode(request, bytes, length) && wait_ == Wait::kDiscard && chair == waitChair_ &&
          Plays(static_cast<std::uint8_t>(request.tile.value())) &&
          mahjong::Count(hands_[chair], static_cast<std::uint8_t>(request.tile.value())) > 0) {
        PassWin(host, chair);
        Discard(host, table, chair, static_cast<std::uint8_t>(request.tile.value()), request.ready.value());
      }
      return true;
    }
    case plovex::MSG_GB2PMJ_OPERATE_REQUEST::kOpcode: {
      plovex::MSG_GB2PMJ_OPERATE_REQUEST request;
      if (trivem::Decode(request, bytes, length) && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
        Answer(host, table, chair, request.code.value(), request.tile.value());
      }
      return true;
    }
    case plovex::MSG_GB2PMJ_AUTO_REQUEST::kOpcode: {
      plovex::MSG_GB2PMJ_AUTO_REQUEST request;
      if (trivem::Decode(request, bytes, length) && !request.on.value()) {
        SetAuto(host, chair, false);
        if (chair == waitChair_ && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
          ArmWait(host, table);
        }
      }
      return true;
    }
    case plovex::MSG_GB2PMJ_HU_REQUEST::kOpcode:
      // Wins come through the operation request; this one is taken and ignored.
      return true;
    default:
      return false;
  }
}

void National2pGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (wait_ == Wait::kNothing || chair < 0 || chair >= kChairs) {
    return;
  }
  plovex::MSG_GB2PMJ_RECONNECT state;
  state.bankerChair = banker_;
  state.wallCount = static_cast<int>(wall_.size());
  for (int seat = 0; seat < kChairs; ++seat) {
    state.autoPlayByChair.push_back(trivem::VariantIntT<bool>(auto_[seat]));
    plovex::MSG_GB2PMJ_RECONNECT_USERCARD cards;
    cards.discards = Bytes(discards_[seat]);
    for (const GB2PMJ_OPERATE& meld : melds_[seat]) {
      cards.melds.push_back(meld);
    }
    // The other chair's tiles travel as face-down bytes: only their count is shown.
    cards.hand = seat == chair ? Bytes(hands_[seat]) : std::string(hands_[seat].size(), '\0');
    cards.flowers = flowers_[seat];
    cards.ready = ready_[seat];
    state.cardsByChair.push_back(std::move(cards));
  }
  const bool turn = wait_ == Wait::kDiscard || wait_ == Wait::kClaim;
  state.turnChair = turn ? waitChair_ : plovex::kGb2pmjNoChair;
  state.mustDiscard = wait_ == Wait::kDiscard;
  if (turn && chair == waitChair_) {
    for (const GB2PMJ_OPERATE& offer : offers_) {
      state.offers.push_back(offer);
    }
    if (wait_ == Wait::kDiscard) {
      for (plovex::GB2PMJ_TING_PARAM& record : ReadyHands(chair)) {
        state.tings.push_back(std::move(record));
      }
    }
    state.passWinFan = passWinFan_;
    state.noDouble = doublings_[chair] >= kMostDoublings;
  }
  state.mission->type = missionType_;
  state.mission->tile = missionTile_;
  state.mission->multiple = kMissionMultiple;
  state.missionDoneBy = missionDoneBy_;
  host.SendToChair(chair, state);
}

void National2pGame::OnLeave(TableHost& host, Table& table, int chair) {
  // A chair left empty during a hand is played by the server from now on.
  if (chair == waitChair_ && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
    ArmWait(host, table);
  }
}

}  // namespace standin
