/*
 * Fills in the shared round's hooks for two chairs and settles the hand. OnDeal clears the
 * per-hand state and draws a mission. OnOffered stores the fan of an offered win in passWinFan_,
 * which the record hooks send and PassWin uses up when the player does something else. A ready
 * declaration travels through declaring_, set before a discard and resolved in
 * AfterDiscardRecords. SendResult multiplies the winner's fan by the ready, doubling and mission
 * factors the hand has left behind.
 */
#include "standin/national_2p_game.h"

#include <algorithm>
#include <string>

#include "standin/mahjong_round_impl.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

template class MahjongRound<National2pWire>;

namespace {

using mahjong::Tiles;
using plovex::GB2PMJ_OPERATE;

constexpr int kCharacters = 1;

MahjongRoundRules TwoPlayerRules() {
  MahjongRoundRules rules;
  rules.exposedKongs = {16};
  rules.addedKongs = {32};
  rules.concealedKongs = {64};
  rules.chows = true;
  rules.severalWinners = false;
  rules.robotDrawPicks = {128, 64};
  rules.robotClaimPicks = {128, 8};
  rules.dealMs = 2600;
  rules.replacementsFromFront = true;
  rules.readyHandsToVipOnly = false;
  rules.discardTurnToAll = false;
  return rules;
}

// Holds for chairs 0 and 1 only.
int Other(int chair) {
  return 1 - chair;
}

}  // namespace

National2pGame::National2pGame() : MahjongRound(TwoPlayerRules()) {}

// Shape alone decides: there is no least fan here, unlike the four-chair game. Seven pairs needs
// all 14 tiles concealed, so it cannot pass once a meld is shown.
bool National2pGame::Wins(const Tiles& concealed) {
  return national::SetsAndPair(concealed, false) || national::SevenPairs(concealed);
}

std::vector<int> National2pGame::HandTypes(const Tiles& concealed, const std::vector<Operate>&) const {
  // The ready-hand records give each winning tile one fan: the win's patterns are counted at the end.
  return Wins(concealed) ? std::vector<int>{1} : std::vector<int>{};
}

int National2pGame::FanOf(const std::vector<int>& types) const {
  return types.empty() ? 0 : 1;
}

// The hand must already hold the winning tile, or the shape tests see 3n + 1 tiles and fail.
// Example: seven pairs of characters alone, concealed and self-drawn with tiles left in the wall
// and two flowers, gives 12 + 5 + 3 + 2 = 22.
std::vector<National2pGame::Pattern> National2pGame::Patterns(int chair, bool selfDrawn) const {
  std::vector<Pattern> patterns;
  const Tiles& hand = hands_[chair];
  const bool closed = IsConcealed(chair);
  Tiles all = hand;
  bool meldsArePungs = true;
  for (const GB2PMJ_OPERATE& meld : melds_[chair]) {
    const Tiles faces = mahjong::MeldTiles(meld.code.value(), static_cast<std::uint8_t>(meld.tile.value()), true);
    all.insert(all.end(), faces.begin(), faces.end());
    // One chow among the melds rules the all-pungs pattern out, whatever the concealed part looks
    // like.
    meldsArePungs = meldsArePungs && !IsChow(meld.code.value());
  }
  const bool honours =
      std::any_of(all.begin(), all.end(), [](std::uint8_t t) { return mahjong::SuitOf(t) == national::kHonours; });
  const bool characters =
      std::any_of(all.begin(), all.end(), [](std::uint8_t t) { return mahjong::SuitOf(t) == kCharacters; });
  if (melds_[chair].empty() && national::SevenPairs(hand)) {
    patterns.push_back({"七对", 12});
  } else if (meldsArePungs && national::SetsAndPair(hand, true)) {
    patterns.push_back({"碰碰和", 4});
  }
  // Characters and honours are the only tiles in play, so exactly one of these three is added and
  // the list is never empty.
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
  // An empty wall means the win came on the last tile, worth 6 when drawn and 5 when taken from a
  // discard.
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

// Tries the playing kinds one by one on top of the hand, so a flower is never a wait.
Tiles National2pGame::Waits(const Tiles& concealed) const {
  return mahjong::NeededTiles(
      concealed, [](const Tiles& with) { return Wins(with); }, PlayingKinds());
}

// Has to run before the hand's first OnSetAside, since flowers counted earlier would be wiped
// here.
void National2pGame::OnDeal(TableHost& host) {
  flowers_ = {};
  ready_ = {};
  doublings_ = {};
  passWinFan_ = 0;
  declaring_ = false;
  static constexpr std::array<int, 4> kMissions = {plovex::kGb2pmjMissionChow, plovex::kGb2pmjMissionPung,
                                                   plovex::kGb2pmjMissionKong, plovex::kGb2pmjMissionReady};
  missionType_ = kMissions[host.random()() % kMissions.size()];
  // Honours make no chows, so a chow mission always names a character; a pung or kong mission may
  // name any playing kind, and a ready mission has no tile.
  if (missionType_ == plovex::kGb2pmjMissionChow) {
    missionTile_ = mahjong::MakeTile(kCharacters, 1 + static_cast<int>(host.random()() % mahjong::kNumbers));
  } else if (missionType_ == plovex::kGb2pmjMissionReady) {
    missionTile_ = 0;
  } else {
    const Tiles kinds = PlayingKinds();
    missionTile_ = kinds[host.random()() % kinds.size()];
  }
  missionDoneBy_ = -1;
}

void National2pGame::OnStartRecord(plovex::MSG_GB2PMJ_GAMESTART& start) const {
  start.mission->type = missionType_;
  start.mission->tile = missionTile_;
  start.mission->multiple = kMissionMultiple;
}

void National2pGame::OnDrawRecord(plovex::MSG_GB2PMJ_PICKCARD& draw, int seat, int) const {
  // Only the chair being waited on learns the fan of its offered win; the other seat's copy keeps
  // the record's defaults. After the third doubling noDouble turns true.
  if (seat == waitChair_) {
    draw.passWinFan = passWinFan_;
    draw.noDouble = doublings_[seat] >= kMostDoublings;
  }
}

void National2pGame::OnOfferRecord(plovex::MSG_GB2PMJ_OPERATE& offer, int seat) const {
  if (seat == waitChair_ && wait_ == Wait::kClaim) {
    offer.passWinFan = passWinFan_;
    offer.noDouble = doublings_[seat] >= kMostDoublings;
  }
}

void National2pGame::OnStateRecord(plovex::MSG_GB2PMJ_RECONNECT& state, int seat) const {
  // A returning player who still owes a discard or an answer to a claim gets the same figures the
  // offer carried.
  if (seat == waitChair_ && (wait_ == Wait::kDiscard || wait_ == Wait::kClaim)) {
    state.passWinFan = passWinFan_;
    state.noDouble = doublings_[seat] >= kMostDoublings;
  }
  state.mission->type = missionType_;
  state.mission->tile = missionTile_;
  state.mission->multiple = kMissionMultiple;
  state.missionDoneBy = missionDoneBy_;
}

void National2pGame::OnStateCards(plovex::MSG_GB2PMJ_RECONNECT_USERCARD& cards, int chair) const {
  cards.flowers = flowers_[chair];
  cards.ready = ready_[chair];
}

// Offered once per hand at most in effect: after the declaration ready_ is set and the offer no
// longer appears.
void National2pGame::AddOwnOffers(int chair, std::vector<Operate>& offers) const {
  if (!ready_[chair] && !ReadyHands(chair).empty()) {
    offers.push_back(Op(kReady, 0));
  }
}

bool National2pGame::MayKong(int chair, int code, std::uint8_t tile) const {
  if (!ready_[chair]) {
    return true;
  }
  // A declared hand keeps its wait: a kong that would change the tiles it wins on is not offered.
  Tiles before = hands_[chair];
  // Both hands are compared at 3n + 1 tiles. With no melds, 14 tiles become 13 without the drawn
  // one, and 10 without the four of a concealed kong.
  mahjong::RemoveAll(before, {lastDrawn_});
  Tiles after = hands_[chair];
  mahjong::RemoveAll(after, mahjong::TilesTaken(code, tile));
  const Tiles waits = Waits(before);
  // The waits must be identical: a kong that narrows or widens them is refused, and so is one when
  // the hand waited for nothing.
  return !waits.empty() && Waits(after) == waits;
}

bool National2pGame::MayDiscard(int chair, std::uint8_t tile) const {
  // A declared hand lets go only the tile it has just drawn.
  return !ready_[chair] || lastDrawn_ == 0 || tile == lastDrawn_;
}

// Sets passWinFan_ afresh for the offers just made. The shift applies the doublings earned so far:
// a win of 12 fan after two passed wins is stored as 48. The ready and mission multiples are not
// in this figure; SendResult adds them.
void National2pGame::OnOffered(int chair, bool ownTurn) {
  const bool win =
      std::any_of(offers_.begin(), offers_.end(), [](const Operate& op) { return op.code.value() == kWin; });
  // Without this reset the fan of an earlier win would linger, and the next discard would count as
  // passing it.
  if (!win) {
    passWinFan_ = 0;
    return;
  }
  if (ownTurn) {
    passWinFan_ = WinFan(chair, true) << doublings_[chair];
    return;
  }
  // The fan of the win on the discard, counted as if the tile were already in the hand.
  hands_[chair].push_back(discardTile_);
  passWinFan_ = WinFan(chair, false) << doublings_[chair];
  // WinFan reads hands_ directly, so the discard had to be lent to the hand; it went on at the
  // end, and this takes exactly that tile off again.
  hands_[chair].pop_back();
}

// Does nothing unless a win is on offer, so it can run ahead of any answer or discard. Example:
// passing a 12 fan win with no doublings yet raises doublings_ to 1 and announces 24, which is
// what the same win would then be worth.
void National2pGame::PassWin(TableHost& host, int chair) {
  if (passWinFan_ < 1) {
    return;
  }
  const int fan = passWinFan_ * 2;
  // Cleared at once, so a second call for the same offers returns early and one passed win doubles
  // only once.
  passWinFan_ = 0;
  // The win leaves the offers even when the doublings have run out: passing it is final either
  // way.
  std::erase_if(offers_, [](const Operate& offer) { return offer.code.value() == kWin; });
  if (doublings_[chair] >= kMostDoublings) {
    return;
  }
  ++doublings_[chair];
  plovex::MSG_GB2PMJ_GUOHU guohu;
  guohu.chair = chair;
  guohu.fan = fan;
  host.SendToAll(guohu);
}

void National2pGame::BeforeDrawRecords(TableHost& host, int chair, const Tiles& setAside) {
  plovex::MSG_GB2PMJ_BUHUA_ANIMATION shown;
  shown.chair = chair;
  shown.flowers = Bytes(setAside);
  host.SendToAll(shown);
}

// The pass is settled first, while passWinFan_ still belongs to the offers this discard answers.
// The ready flag is only noted here, because the hand can be judged only after the tile has left
// it.
void National2pGame::OnDiscardRequest(TableHost& host, int chair, const plovex::MSG_GB2PMJ_PUSHCARD_REQUEST& request) {
  PassWin(host, chair);
  declaring_ = request.ready.value();
}

void National2pGame::DiscardFor(TableHost& host, Table& table, int chair, bool robot) {
  // A robot declares whenever it may; a player the server plays for lets the drawn tile go.
  declaring_ = robot && Offered(kReady, 0);
  Discard(host, table, chair, robot ? ChooseDiscard(chair) : hands_[chair].back());
}

void National2pGame::AfterDiscardRecords(TableHost& host, int chair) {
  // The client's flag is not enough: the hand left after the discard must wait for something. A
  // declaration with a tile that breaks the wait is dropped, and the discard stands as an ordinary
  // one.
  const bool declares = declaring_ && !ready_[chair] && !Waits(hands_[chair]).empty();
  // Cleared whether or not the declaration held, so it cannot carry over to a later discard.
  declaring_ = false;
  if (declares) {
    ready_[chair] = true;
    Notify(host, chair, chair, kReady, 0);
    NoteMission(host, chair, kReady, 0);
  }
}

void National2pGame::AfterMeld(TableHost& host, int chair, int code, std::uint8_t tile) {
  NoteMission(host, chair, code, tile);
}

// The mission can be done once per hand, and the first chair to do it keeps it; later melds leave
// at the first test. Declarations arrive here as kReady with tile 0.
void National2pGame::NoteMission(TableHost& host, int chair, int code, std::uint8_t tile) {
  if (missionDoneBy_ != -1) {
    return;
  }
  bool done = false;
  if (missionType_ == plovex::kGb2pmjMissionReady) {
    done = code == kReady;
  } else if (missionType_ == plovex::kGb2pmjMissionChow) {
    // Any tile of the chow may be the mission's, not just the claimed one: a mission on 5 is done
    // by 3-4-5, 4-5-6 or 5-6-7.
    done = IsChow(code) &&
           mahjong::Count(mahjong::MeldTiles(code, tile, true), static_cast<std::uint8_t>(missionTile_)) > 0;
  } else if (missionType_ == plovex::kGb2pmjMissionPung) {
    // Only a pung itself counts; a kong of the same tile does not complete a pung mission.
    done = code == kPung && tile == missionTile_;
  } else if (missionType_ == plovex::kGb2pmjMissionKong) {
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

// Sends the result to the table and returns the gold change by chair, which is zero for both when
// the hand is drawn.
std::map<int, int> National2pGame::SendResult(TableHost& host, Table& table) {
  plovex::MSG_GB2PMJ_GAMEEND end;
  std::map<int, int> gold = {{0, 0}, {1, 0}};
  if (winners_.empty()) {
    // A drawn hand lays both hands open to the other player before the result.
    for (int chair = 0; chair < kChairs; ++chair) {
      plovex::MSG_GB2PMJ_SHOWCARDS shown;
      shown.chair = chair;
      for (const GB2PMJ_OPERATE& meld : melds_[chair]) {
        shown.melds.push_back(meld);
      }
      shown.hand = Bytes(hands_[chair]);
      host.SendToChair(Other(chair), shown);
    }
    end.endKind = plovex::kGb2pmjEndDrawn;
    end.winnerChair = plovex::kGb2pmjNoChair;
    for (int seat = 0; seat < kChairs; ++seat) {
      end.goldByChair.push_back(trivem::VariantIntT<int>(0));
    }
    host.SendToAll(end);
    return gold;
  }
  const int chair = winners_.front();
  const bool selfDrawn = winFrom_ == chair;
  end.endKind = selfDrawn ? plovex::kGb2pmjEndSelfDrawn : plovex::kGb2pmjEndOnDiscard;
  end.winnerChair = chair;
  for (const GB2PMJ_OPERATE& meld : melds_[chair]) {
    end.winnerMelds.push_back(meld);
  }
  Tiles shown = hands_[chair];
  // The winning tile travels in its own field, so it is taken out of the copy of the hand before
  // that is sent.
  mahjong::RemoveAll(shown, {winningTile_});
  end.winnerHand = Bytes(shown);
  end.winningTile = winningTile_;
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
  // The multiples stack. Example: 12 fan, ready, two doublings and the mission make 12 * 2 * 4 * 2
  // = 192; at a base gold of 10 the winner gains 1920 and the other chair loses 1920.
  const int total = winFan * (ready_[chair] ? 2 : 1) * (1 << doublings_[chair]) * (mission ? kMissionMultiple : 1);
  end.totalFan = total;
  gold[chair] = total * table.baseGold();
  gold[Other(chair)] = -total * table.baseGold();
  for (int seat = 0; seat < kChairs; ++seat) {
    end.goldByChair.push_back(trivem::VariantIntT<int>(gold[seat]));
    end.reserved9.push_back(trivem::VariantIntT<int>(0));
  }
  host.SendToAll(end);
  return gold;
}

}  // namespace standin
