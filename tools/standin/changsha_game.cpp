/*
 * Runs what Changsha adds to the shared mahjong round: opening-hand offers after the deal, the
 * choice of the last tile, the bird after a win and the settlement. Each offer sets wait_,
 * waitChair_ and offers_ before it arms the clock. Client requests and ActForOwnWait both reply
 * through Answer, and AnswerOwnWait moves these waits on to the next chair, the first draw or the
 * end. The winners, the bird and the opening wins gathered on the way stay in members until
 * SendResult turns them into gold.
 */
#include "standin/changsha_game.h"

#include <algorithm>
#include <string>

#include "standin/changsha_codes.h"
#include "standin/mahjong_round_impl.h"
#include "standin/table.h"

namespace standin {

// Emits the round's members for the Changsha records here, where the implementation header is
// included, so that units with only the class header can link to them.
template class MahjongRound<ChangshaWire>;

namespace {

using changsha::FanValue;
using changsha::ValueOf;
using mahjong::Tiles;
using plovex::CSMJ_OPERATE;

MahjongRoundRules ChangshaRules() {
  MahjongRoundRules rules;
  rules.exposedKongs = {16, plovex::kCsmjOpBuExposed};
  rules.addedKongs = {32, plovex::kCsmjOpBuAdded};
  rules.concealedKongs = {64, plovex::kCsmjOpBuConcealed};
  rules.robotDrawPicks = {128, plovex::kCsmjOpBuConcealed, plovex::kCsmjOpBuAdded};
  rules.robotClaimPicks = {128, plovex::kCsmjOpBuExposed, 8, 1, 2, 4};
  return rules;
}

}  // namespace

ChangshaGame::ChangshaGame() : MahjongRound(ChangshaRules()) {}

void ChangshaGame::OnDeal(TableHost&) {
  for (int chair = 0; chair < kChairs; ++chair) {
    openingWins_[chair].clear();
  }
  // No chair equals -1, so SendResult doubles nothing until AfterWin has set a bird.
  birdChair_ = -1;
  // Left set from an earlier hand, this would add the last-tile type to an ordinary self-drawn
  // win.
  drewLastTile_ = false;
}

void ChangshaGame::AfterDeal(TableHost& host, Table& table) {
  openingToAsk_.clear();
  for (int k = 0; k < kChairs; ++k) {
    // Asking starts at the banker: with banker 2 the order is 2, 3, 0, 1.
    const int chair = (banker_ + k) % kChairs;
    if (!OpeningWinTypes(hands_[chair]).empty()) {
      openingToAsk_.push_back(chair);
    }
  }
  OfferOpening(host, table);
}

// Called again after each answer, it asks the chair at the front of the list. Once the list is
// empty, or when it was empty from the start, the banker's draw begins play.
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

bool ChangshaGame::TakesLastDraw(TableHost& host, Table& table, int chair) {
  // Refusals are counted afresh, starting with this chair; AnswerOwnWait ends the hand when the
  // count reaches the number of chairs.
  lastTileAsked_ = 0;
  OfferLastTile(host, table, chair);
  return true;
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
  // The wall must still hold a tile here, since back() on an empty one is undefined.
  const std::uint8_t tile = wall_.back();
  wall_.pop_back();
  hands_[chair].push_back(tile);
  lastDrawn_ = tile;
  // A last tile is not paid as a kong draw as well, even if a kong came before it.
  drewAfterKong_ = false;
  drewLastTile_ = true;
  for (int seat = 0; seat < kChairs; ++seat) {
    plovex::MSG_CSMJ_PICKHAIDICARD draw;
    draw.chair = chair;
    // Only the chair that takes the tile learns which it is; the others are sent 0.
    draw.tile = seat == chair ? tile : 0;
    host.SendToChair(seat, draw);
  }
  // The last tile wins when it can; otherwise it goes to the discards and the hand is drawn.
  if (!WinTypes(hands_[chair], melds_[chair]).empty()) {
    // The chair is given as both winner and source, because SendResult takes a sole winner equal
    // to winFrom_ for a self-drawn win.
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

void ChangshaGame::AfterWin(TableHost& host, Table& table) {
  const std::uint8_t tile = winningTile_;
  // The bird is the next tile from the end of the wall; after the last tile has been taken, the
  // winning tile serves instead.
  const std::uint8_t bird = wall_.empty() ? tile : wall_.back();
  if (!wall_.empty()) {
    wall_.pop_back();
  }
  // Counting starts at the banker as one: with banker 1, a bird numbered 7 lands on (1 + 7 - 1) %
  // 4 = chair 3.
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
    // The winning tile has its own field, so it is taken out of a copy; hands_ must keep it
    // because SendResult calls WinTypes on the full hand.
    Tiles shown = hands_[chair];
    if (std::find(winners_.begin(), winners_.end(), chair) != winners_.end()) {
      mahjong::RemoveAll(shown, {tile});
    }
    *hands[chair] = Bytes(shown);
  }
  host.SendToAll(niao);
  host.Later(kBirdMs, [this](TableHost& later, Table& at) {
    // The hand may no longer be ending when the bird's timer fires, and then the timer must not
    // finish anything.
    if (wait_ == Wait::kEnding) {
      Finish(later, at);
    }
  });
}

// Keeps two tallies, one for opening wins and one for the final win, and in both whatever one
// chair gains the others lose. Their sum times the base gold is what the method returns for each
// chair.
std::map<int, int> ChangshaGame::SendResult(TableHost& host, Table& table) {
  std::array<int, kChairs> score{};
  std::array<int, kChairs> opening{};
  std::array<int, kChairs> huCount{};
  std::array<std::vector<int>, kChairs> fans;
  // Each opening-hand win takes two from every other chair for each of its types.
  for (int chair = 0; chair < kChairs; ++chair) {
    // Two opening types are worth 4, so that chair gains 12 and each other chair loses 4.
    const int worth = 2 * static_cast<int>(openingWins_[chair].size());
    for (int other = 0; other < kChairs; ++other) {
      if (other != chair) {
        opening[chair] += worth;
        opening[other] -= worth;
      }
    }
  }
  // Several winners can only share a discard, so a self-drawn win has a single one.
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
    // A banker who draws seven pairs himself has 6 + 1 + 1 = 8.
    huCount[winner] = ValueOf(types);
    // The bird doubles what passes between the winner and a payer when it lands on either.
    for (int payer = 0; payer < kChairs; ++payer) {
      // On a discard only the discarder pays; on a self-drawn win all the others do.
      if (payer == winner || (!selfDrawn && payer != winFrom_)) {
        continue;
      }
      // A bird on the winner doubles every payment, one on a payer just that payer's: a self-drawn
      // 8 then brings 16 + 8 + 8 = 32.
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
    // Gold includes the opening wins, while scoreByChair below carries the final win alone.
    gold[chair] = (score[chair] + opening[chair]) * table.baseGold();
    end.reserved9ByChair.push_back(0);
    end.scoreByChair.push_back(score[chair]);
    end.goldChangeByChair.push_back(gold[chair]);
    end.huCountByChair.push_back(huCount[chair]);
    end.winKindByChair.push_back(!won ? 0 : selfDrawn ? 1 : 2);
  }
  end.birdChair = winners_.empty() ? plovex::kCsmjNoChair : birdChair_;
  host.SendToAll(end);
  return gold;
}

void ChangshaGame::ActForOwnWait(TableHost& host, Table& table, int chair, bool robot) {
  if (wait_ == Wait::kOpening) {
    // A robot claims its opening win, anyone else passes; the last tile is taken for both.
    Answer(host, table, chair, robot ? kWin : 0, 0);
  } else if (wait_ == Wait::kLastTile) {
    Answer(host, table, chair, plovex::kCsmjOpHaidi, 0);
  }
}

void ChangshaGame::AnswerOwnWait(TableHost& host, Table& table, int chair, int code, int tile) {
  switch (wait_) {
    case Wait::kOpening: {
      // Only a pass or the win on offer counts; other codes leave the wait as it is.
      const bool won = code == kWin && Offered(code, tile);
      if (code != 0 && !won) {
        return;
      }
      // The answering chair leaves the list before OfferOpening runs again, or it would be asked a
      // second time.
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
      // Raising the serial outdates timers that compare an older one, and this timer goes on only
      // if no later wait has raised it again.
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
        // Each refusal passes the offer to the next chair; the fourth ends the hand without a
        // winner.
        if (++lastTileAsked_ >= kChairs) {
          Finish(host, table);
        } else {
          OfferLastTile(host, table, Next(chair));
        }
      }
      return;
    default:
      return;
  }
}

// True means the opcode belongs to this game, even when the request is malformed or comes outside
// its wait and is dropped. Other opcodes return false.
bool ChangshaGame::OnGameRequest(TableHost& host, Table& table, int chair, unsigned opcode, const char* body,
                                 int length) {
  switch (opcode) {
    case plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST::kOpcode: {
      plovex::MSG_CSMJ_OPERATE_QISHOU_REQUEST request;
      if (trivem::Decode(request, body, length) && wait_ == Wait::kOpening) {
        Answer(host, table, chair, request.code, request.tile);
      }
      return true;
    }
    case plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST::kOpcode: {
      plovex::MSG_CSMJ_OPERATE_HAIDI_REQUEST request;
      if (trivem::Decode(request, body, length) && wait_ == Wait::kLastTile) {
        Answer(host, table, chair, request.code, request.tile);
      }
      return true;
    }
    default:
      return false;
  }
}

void ChangshaGame::AfterState(TableHost& host, int chair) {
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

long long ChangshaGame::ClockOf(Wait wait) const {
  switch (wait) {
    case Wait::kOpening:
      return kOpeningMs;
    case Wait::kLastTile:
      return kLastTileMs;
    default:
      return MahjongRound::ClockOf(wait);
  }
}

}  // namespace standin
