/*
 * Runs a three-handed card-shedding game from deal to payment, driven by table events, client
 * messages and timers. A deal leaves the phase at kDealt until Start, after a delay, opens play.
 * From then on a client's push and the clock's own choice both go through Play, which checks the
 * cards, tells the table, moves the turn and arms the next clock. The chair that empties its hand
 * goes to Finish, which settles the gold and returns the phase to kIdle. Old timers are voided by
 * the serial in turns_, so a step that ends or restarts a hand must raise it with Stop.
 */
#include "standin/run_fast_game.h"

#include <algorithm>
#include <map>
#include <string>

#include "games/run_fast/messages.h"
#include "games/run_fast/rules/tip_help.h"
#include "standin/card_sets.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using PaoDeKuai::Cards;

int Next(int chair) {
  return (chair + 1) % RunFastGame::kChairs;
}

bool HoldsThreeOfSpades(const Cards& cards) {
  return std::find(cards.begin(), cards.end(), PaoDeKuai::kThreeOfSpades) != cards.end();
}

// The rules set for a hand against a play: the hand's size decides the last-cards types, the play is to be beaten.
PaoDeKuai::CTipHelp RulesFor(const Cards& hand, const Cards& play) {
  PaoDeKuai::CTipHelp rules;
  rules.CalcTip(hand);
  rules.SetPushCard(play);
  rules.CalcTip(hand);
  return rules;
}

}  // namespace

// The hand is only read here; Play removes the cards. A lead takes all cards of the lowest rank
// held, so a lowest pair goes down as a pair.
Cards RunFastGame::ChoosePlay(const Cards& hand, const Cards& play, bool freeLead) {
  if (!freeLead) {
    PaoDeKuai::CTipHelp rules = RulesFor(hand, play);
    return rules.tips().empty() ? Cards() : rules.tips().front();
  }
  const std::array<int, 15> counts = CountByValue(hand);
  for (int rank = 1; rank < 15; ++rank) {
    if (counts[rank] > 0) {
      Cards chosen;
      TakeValue(hand, rank, counts[rank], chosen);
      return chosen;
    }
  }
  return {};
}

// Does not check that the chair holds the cards; Play leaves that to RemoveAll. The hand's size
// must be the one before the play, so this has to run before any card is taken out.
bool RunFastGame::Allowed(int chair, const Cards& cards) const {
  const Cards& hand = hands_[chair];
  std::uint8_t key = 0;
  if (PaoDeKuai::CTipHelp::GetCardType(cards, key, static_cast<int>(hand.size())) == PaoDeKuai::kTypeInvalid) {
    return false;
  }
  // All counts in plays_ are zero until somebody has played, so the three of spades is demanded of
  // the opening play of a first hand and of no later one.
  if (firstHand_ && plays_ == std::array<int, kChairs>{} && !HoldsThreeOfSpades(cards)) {
    return false;
  }
  return freeLead_ || RulesFor(hand, lastPlay_).CheckWithCard(cards);
}

void RunFastGame::OnBegin(TableHost& host, Table& table) {
  turns_.ClearAuto();
  Deal(host, table);
}

void RunFastGame::Deal(TableHost& host, Table& table) {
  Cards deck = PaoDeKuai::Deck();
  std::shuffle(deck.begin(), deck.end(), host.random());
  for (int chair = 0; chair < kChairs; ++chair) {
    // Chair k takes the k-th slice of the shuffled deck: chair 1 gets the cards from kHandSize up
    // to, but not including, twice kHandSize.
    hands_[chair].assign(deck.begin() + chair * PaoDeKuai::kHandSize,
                         deck.begin() + (chair + 1) * PaoDeKuai::kHandSize);
  }
  ++deals_;
  // The first hand is led by the three of spades; later hands by the last winner.
  firstHand_ = lastWinner_ < 0;
  // This is -1 on a first hand, and the search below must then replace it before starter_ is used
  // as a chair.
  starter_ = lastWinner_;
  if (firstHand_) {
    for (int chair = 0; chair < kChairs; ++chair) {
      if (HoldsThreeOfSpades(hands_[chair])) {
        starter_ = chair;
      }
    }
  }
  phase_ = Phase::kDealt;
  started_ = false;
  plays_ = {};
  lastPlay_.clear();
  lastChair_ = -1;
  turn_ = starter_;
  // Must come before Start reads the serial: it voids clocks left from an earlier hand, and the
  // new start timer then belongs to this deal.
  turns_.Stop();
  for (int chair = 0; chair < kChairs; ++chair) {
    PaoDeKuai::MSG_HUNANRUN_SENDCARD deal;
    deal.starterChair = starter_;
    deal.cards = Bytes(hands_[chair]);
    host.SendToChair(chair, deal);
  }
  // A robot starter asks to start at once; a player's client does so when the deal names its chair.
  if (IsRobotChair(table, starter_)) {
    Start(host, table);
  }
}

void RunFastGame::Start(TableHost& host, Table& table) {
  // Several events can ask for the start: the deal itself, the starter's client, his return or his
  // leaving. The flag lets the first one through, so one timer is set per deal.
  if (phase_ != Phase::kDealt || started_) {
    return;
  }
  started_ = true;
  const long long serial = turns_.serial();
  // The hand starts when the client's deal has run, so that nobody must answer a partial hand.
  host.Later(kDealMs, [this, serial](TableHost& later, Table& at) {
    // The serial differs if another deal or a finish came in between, and this timer must then not
    // open the wrong hand.
    if (serial != turns_.serial() || phase_ != Phase::kDealt) {
      return;
    }
    phase_ = Phase::kPlaying;
    PaoDeKuai::MSG_HUNANRUN_GAMESTART start;
    start.leaderChair = starter_;
    start.firstHand = firstHand_ ? PaoDeKuai::kFirstHand : 0;
    later.SendToAll(start);
    turn_ = starter_;
    freeLead_ = true;
    ArmTurn(later, at);
  });
}

// Callers make sure that the hand is running and that it is the chair's turn. A false return means
// the play was refused and neither the turn nor its clock has moved.
bool RunFastGame::Play(TableHost& host, Table& table, int chair, const Cards& cards) {
  if (cards.empty()) {
    // Nobody passes a lead, and who can beat must play.
    if (freeLead_ || !ChoosePlay(hands_[chair], lastPlay_, false).empty()) {
      return false;
    }
  } else if (!Allowed(chair, cards) || !RemoveAll(hands_[chair], cards)) {
    return false;
  }
  PaoDeKuai::MSG_HUNANRUN_PUSHCARD notice;
  // Read before freeLead_ is worked out anew below: it tells whether this play itself was a lead.
  notice.clearFirst = freeLead_;
  notice.chair = chair;
  notice.cards = Bytes(cards);
  std::uint8_t key = 0;
  const bool bomb = !cards.empty() && PaoDeKuai::CTipHelp::GetCardType(cards, key, 0) == PaoDeKuai::kTypeBomb;
  // A pass leaves the last play and its chair as they are, so the next chair still has to beat the
  // same cards.
  if (!cards.empty()) {
    lastPlay_ = cards;
    lastChair_ = chair;
    ++plays_[chair];
  }
  if (hands_[chair].empty()) {
    notice.nextChair = PaoDeKuai::kNoChair;
    host.SendToAll(notice);
    if (bomb) {
      PayBomb(host, table, chair);
    }
    Finish(host, table, chair);
    return true;
  }
  const int next = Next(chair);
  // The lead is free when the turn comes back to whoever played last. If chair 0 plays and chairs
  // 1 and 2 pass, the next chair is 0 again, which equals lastChair_.
  freeLead_ = next == lastChair_;
  notice.nextChair = next;
  notice.freeLead = freeLead_;
  host.SendToAll(notice);
  if (bomb) {
    PayBomb(host, table, chair);
  }
  turn_ = next;
  ArmTurn(host, table);
  return true;
}

void RunFastGame::PayBomb(TableHost& host, Table& table, int bomber) {
  if (host.InKnockoutMatch()) {
    return;
  }
  // With a base of 10 and kBombStakes of 2 the stake is 20: the bomber gains 40, the two others
  // lose 20 each, and the changes add up to zero.
  const int stake = table.baseGold() * kBombStakes;
  std::array<int, kChairs> change{};
  for (int chair = 0; chair < kChairs; ++chair) {
    change[chair] = chair == bomber ? (kChairs - 1) * stake : -stake;
    host.ChangeGold(chair, change[chair]);
  }
  // Each player sees the changes by view: element k is the chair k seats after its own.
  for (int chair = 0; chair < kChairs; ++chair) {
    PaoDeKuai::MSG_HUNANRUN_BOOM boom;
    for (int view = 0; view < kChairs; ++view) {
      // If chair 2 bombed for a stake of 20, chair 0 is sent -20, -20, 40 and chair 1 is sent -20,
      // 40, -20.
      boom.goldChangeByView.push_back(change[(chair + view) % kChairs]);
    }
    host.SendToChair(chair, boom);
  }
}

// Bombs were paid when they were played and are not part of the sums here. The winner is kept
// because he leads the next deal.
void RunFastGame::Finish(TableHost& host, Table& table, int winner) {
  phase_ = Phase::kIdle;
  turns_.Stop();
  lastWinner_ = winner;
  PaoDeKuai::MSG_HUNANRUN_SHOWCARD remaining;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!hands_[chair].empty()) {
      remaining.cardsByChair[chair] = Bytes(hands_[chair]);
    }
  }
  host.SendToAll(remaining);
  // Each loser pays the base for every card left, twice over when shut out without a play; the winner takes it all.
  std::map<int, int> gold;
  PaoDeKuai::MSG_HUNANRUN_GAMEEND end;
  end.payAllChair = PaoDeKuai::kNoChair;
  std::string status;
  int won = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    const bool shutOut = chair != winner && plays_[chair] == 0;
    status.push_back(static_cast<char>(shutOut ? kShutOut : kPlayed));
    if (chair != winner) {
      // With a base of 10, a loser with 5 cards who has played pays 50, and one shut out with 16
      // cards pays 320; the winner then gets 370.
      const int paid = table.baseGold() * static_cast<int>(hands_[chair].size()) * (shutOut ? 2 : 1);
      gold[chair] = -paid;
      won += paid;
    }
  }
  gold[winner] = won;
  for (int chair = 0; chair < kChairs; ++chair) {
    end.goldChangeByChair.push_back(gold[chair]);
  }
  end.statusByChair = status;
  host.SendToAll(end);
  turns_.ClearAuto();
  host.EndGame(gold);
}

void RunFastGame::ArmTurn(TableHost& host, Table& table) {
  // The chair is copied for the timer because turn_ may change; the hand, last play and lead are
  // read when it fires.
  const int chair = turn_;
  turns_.Arm<PaoDeKuai::MSG_HUNANRUN_AUTO>(
      host, table, chair, [this] { return phase_ == Phase::kPlaying; },
      [this, chair](TableHost& later, Table& at) {
        Play(later, at, chair, ChoosePlay(hands_[chair], lastPlay_, freeLead_));
      });
}

// True means the opcode belongs to this game, even if the request was malformed or out of turn and
// nothing was done. False leaves the message to the caller.
bool RunFastGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  const char* bytes = static_cast<const char*>(body);
  if (opcode == PaoDeKuai::MSG_HUNANRUN_START_REQUEST::kOpcode) {
    PaoDeKuai::MSG_HUNANRUN_START_REQUEST request;
    if (trivem::Decode(request, bytes, length) && chair == starter_) {
      Start(host, table);
    }
    return true;
  }
  if (opcode == PaoDeKuai::MSG_HUNANRUN_PUSHCARD_REQUEST::kOpcode) {
    PaoDeKuai::MSG_HUNANRUN_PUSHCARD_REQUEST request;
    if (trivem::Decode(request, bytes, length) && phase_ == Phase::kPlaying && chair == turn_) {
      Play(host, table, chair, FromBytes(request.cards.bytes()));
    }
    return true;
  }
  if (opcode == PaoDeKuai::MSG_HUNANRUN_AUTO_REQUEST::kOpcode) {
    PaoDeKuai::MSG_HUNANRUN_AUTO_REQUEST request;
    // Acts on a request to switch auto-play off; it is switched on by a clock that ran out.
    if (trivem::Decode(request, bytes, length) && !request.on && chair >= 0 && chair < kChairs) {
      turns_.SetAuto<PaoDeKuai::MSG_HUNANRUN_AUTO>(host, chair, false);
      if (phase_ == Phase::kPlaying && chair == turn_) {
        ArmTurn(host, table);
      }
    }
    return true;
  }
  return false;
}

// Gives a returning player the whole state of a hand under way: the size of every hand, but the
// cards of his own alone.
void RunFastGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (phase_ == Phase::kIdle || chair < 0 || chair >= kChairs) {
    return;
  }
  PaoDeKuai::MSG_HUNANRUN_RECONNECT state;
  state.baseScore = table.baseGold();
  state.state = phase_ == Phase::kPlaying ? PaoDeKuai::kReconnectPlaying : 1;
  std::string counts;
  for (int seat = 0; seat < kChairs; ++seat) {
    state.autoPlayByChair.push_back(turns_.autoPlay(seat));
    counts.push_back(static_cast<char>(hands_[seat].size()));
  }
  state.cardCountByChair = counts;
  state.cards = Bytes(hands_[chair]);
  state.freeLead = freeLead_;
  state.turnChair = turn_;
  // On a free lead there is nothing to beat, so the last play is left out even though lastPlay_
  // still holds cards.
  if (phase_ == Phase::kPlaying && !freeLead_) {
    state.lastPlay = Bytes(lastPlay_);
    state.lastPlayChair = lastChair_;
  }
  host.SendToChair(chair, state);
  // A starter who comes back during the deal is not waited for.
  if (phase_ == Phase::kDealt && chair == starter_) {
    Start(host, table);
  }
}

void RunFastGame::OnLeave(TableHost& host, Table& table, int chair) {
  // Without this the deal would wait for a start request from a client that has gone.
  if (phase_ == Phase::kDealt && chair == starter_) {
    Start(host, table);
  }
  // A chair left empty during a hand is played by the server from its next turn on.
  if (phase_ == Phase::kPlaying && chair == turn_) {
    ArmTurn(host, table);
  }
}

}  // namespace standin
