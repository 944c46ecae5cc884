/*
 * Runs hold'em hands as a chain of delayed steps. StartHand deals and posts blinds, BeginBetting
 * opens a street, and AskTurn, Act and AfterAction pass the turn until EndStreet. DealNext then
 * opens another street or leads to Showdown, and Finish pays and arranges the next hand. Nearly
 * every step raises serial_ and its timer keeps that value, so a timer that finds a newer serial
 * does nothing. A seat is a place in the game and a chair a place at the table; the two numbers
 * may differ.
 */
#include "standin/holdem_game.h"

#include <algorithm>
#include <limits>
#include <string>

#include "games/holdem/rules/hand_rank.h"
#include "standin/table.h"

namespace standin {

using namespace Holdem;

namespace {

constexpr int kRobotBuyIn = 100;  // big blinds
constexpr int kTakeInLow = 20;
constexpr int kTakeInHigh = 200;

// A folded seat keeps inHand until Finish, so both flags must be tested. An all-in seat still
// counts as playing, since it can win pots.
bool Playing(const HoldemGame::Seat& s) {
  return s.userId != 0 && s.inHand && !s.folded;
}
// Narrower than Playing: an all-in seat can win but is never asked for a turn.
bool CanAct(const HoldemGame::Seat& s) {
  return Playing(s) && !s.allIn;
}
bool Funded(const HoldemGame::Seat& s) {
  return s.userId != 0 && s.chips > 0;
}

}  // namespace

// Act moves chips into committed one for one, so betting leaves this total unchanged. Adding pots_
// as well would count the same chips twice, because pots are only a division of committed.
int HoldemGame::TotalChips() const {
  int total = 0;
  for (const Seat& s : seats_) {
    total += s.chips + s.committed;
  }
  return total;
}

// User id 0 marks an empty seat, so asking for 0 gives -1 instead of the first free seat.
int HoldemGame::SeatOf(unsigned userId) const {
  for (int i = 0; i < kSeats; ++i) {
    if (userId != 0 && seats_[i].userId == userId) {
      return i;
    }
  }
  return -1;
}

// Searches clockwise from the seat after the given one and tries that seat itself last, so a lone
// match finds itself again. Passing -1 starts the search at seat 0. Returns -1 when no seat
// matches.
int HoldemGame::NextSeat(int from, bool (*wanted)(const Seat&)) const {
  for (int step = 1; step <= kSeats; ++step) {
    const int seat = ((from + step) % kSeats + kSeats) % kSeats;
    if (wanted(seats_[seat])) {
      return seat;
    }
  }
  return -1;
}

// Works only once, so the blinds stay fixed for the life of the game. With a base gold of 10 the
// blinds are 10 and 20, and the take-in limits 400 and 4000. The floor of 1 keeps a zero base from
// giving zero blinds.
void HoldemGame::Setup(const Table& table) {
  if (setUp_) {
    return;
  }
  setUp_ = true;
  smallBlind_ = std::max(1, table.baseGold());
  bigBlind_ = smallBlind_ * 2;
  minTakeIn_ = bigBlind_ * kTakeInLow;
  maxTakeIn_ = bigBlind_ * kTakeInHigh;
}

void HoldemGame::SendTo(TableHost& host, const Table& table, int chair, const Bytes& body) {
  host.SendBodyToChair(chair, body.data(), static_cast<int>(body.size()));
}

void HoldemGame::SendAll(TableHost& host, const Table& table, const Bytes& body) {
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    SendTo(host, table, chair, body);
  }
}

void HoldemGame::SeatRobots(TableHost& host, const Table& table) {
  for (int chair = 0; chair < table.chairCount() && chair < kSeats; ++chair) {
    const SeatedPlayer* player = table.At(chair);
    // A robot takes the seat with its chair's number, and only if that seat is empty. The SeatOf
    // test makes repeated calls harmless for a robot that already sits.
    if (player == nullptr || !player->robot || SeatOf(player->userId) >= 0 || seats_[chair].userId != 0) {
      continue;
    }
    Seat& seat = seats_[chair];
    seat = Seat{};
    seat.userId = player->userId;
    seat.robot = true;
    seat.chair = chair;
    seat.chips = bigBlind_ * kRobotBuyIn;
  }
}

Snapshot HoldemGame::SnapshotFor(unsigned userId) const {
  Snapshot s;
  s.smallBlind = smallBlind_;
  s.bigBlind = bigBlind_;
  for (int i = 0; i < kSeats; ++i) {
    const Seat& seat = seats_[i];
    s.userIds[i] = seat.userId;
    s.inHand[i] = Playing(seat) ? 1 : 0;
    s.chips[i] = seat.chips;
    s.roundBets[i] = seat.roundBet;
    s.lastActions[i] = seat.lastAction;
    // Only the asking user's own cards go into the snapshot; the others' hole cards must never
    // reach this client.
    if (seat.userId == userId && running_) {
      s.localCards = seat.cards;
    }
  }
  if (running_) {
    s.community = board_;
    s.stage = std::max(1, stage_);
    s.dealerUserId = dealer_ >= 0 ? seats_[dealer_].userId : 0;
    if (acting_ >= 0) {
      s.actingUserId = seats_[acting_].userId;
      s.actingRoundBet = seats_[acting_].roundBet;
    }
    s.highestRoundBet = highest_;
    s.minimumRaise = minRaise_;
    // pots_ is rebuilt when a street ends, so in mid-street these amounts leave out the bets of
    // the current round, which travel in roundBets.
    for (std::size_t i = 0; i < pots_.size() && i < kMaxPots; ++i) {
      s.potAmounts[i] = pots_[i].amount;
    }
    s.potCount = static_cast<int>(std::min<std::size_t>(pots_.size(), kMaxPots));
  }
  s.minimumTakeIn = minTakeIn_;
  s.maximumTakeIn = maxTakeIn_;
  return s;
}

void HoldemGame::OnSeated(TableHost& host, Table& table, int chair) {
  Setup(table);
  SeatRobots(host, table);
  const SeatedPlayer* player = table.At(chair);
  if (player == nullptr || player->robot) {
    return;
  }
  SendTo(host, table, chair, SnapshotFor(player->userId).Write());
  if (running_ && acting_ >= 0) {
    // A snapshot shows no action bar; the turn follows.
    NeedAction need;
    need.actingUserId = seats_[acting_].userId;
    need.actingSeat = static_cast<std::uint8_t>(acting_);
    need.ownRoundBet = seats_[acting_].roundBet;
    need.highestRoundBet = highest_;
    need.minimumRaise = minRaise_;
    for (int i = 0; i < kSeats; ++i) {
      need.chips[i] = seats_[i].chips;
    }
    SendTo(host, table, chair, need.Write());
  }
  // Needed because SeatRobots may just have brought the funded seats up to two. The newcomer is
  // not one of them, having no seat until a sit-down request.
  MaybeStart(host, table);
}

// True while the chair's player still has live cards. Once the player folds or the hand ends, the
// chair need not be held.
bool HoldemGame::KeepsChair(const Table&, int chair) const {
  return running_ && std::any_of(seats_.begin(), seats_.end(), [chair](const Seat& seat) {
           return seat.userId != 0 && seat.chair == chair && seat.inHand && !seat.folded;
         });
}

void HoldemGame::OnLeave(TableHost& host, Table& table, int chair) {
  for (int i = 0; i < kSeats; ++i) {
    if (seats_[i].chair == chair && seats_[i].userId != 0) {
      Stand(host, table, i);
    }
  }
}

// True means the opcode belongs to this game, even if its body could not be read or the request
// was refused. An empty chair or an unknown opcode gives false.
bool HoldemGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  Setup(table);
  const SeatedPlayer* player = table.At(chair);
  if (player == nullptr) {
    return false;
  }
  switch (opcode) {
    case kSitDown:
      if (auto m = SitDownRequest::Read(body, length)) {
        Sit(host, table, chair, m->seat);
      }
      return true;
    case kStandUp:
      if (const int seat = SeatOf(player->userId); seat >= 0) {
        Stand(host, table, seat);
      }
      return true;
    case kBuyChips:
      if (auto m = BuyChipsRequest::Read(body, length)) {
        Buy(host, table, chair, m->amount);
      }
      return true;
    case kReady:
      if (auto m = ReadyRequest::Read(body, length)) {
        Ready(host, table, m->stage);
      }
      return true;
    case kAction:
      if (auto m = ActionRequest::Read(body, length)) {
        const int seat = SeatOf(player->userId);
        // Only the seat whose turn it is may act. A refused action changes nothing, so the turn
        // stays open and its clock keeps running.
        if (seat >= 0 && seat == acting_ && Act(host, table, seat, m->code, m->amount)) {
          AfterAction(host, table);
        }
      }
      return true;
    default:
      return false;
  }
}

void HoldemGame::Sit(TableHost& host, Table& table, int chair, int seat) {
  const SeatedPlayer* player = table.At(chair);
  SitResponse answer;
  answer.userId = player->userId;
  answer.seat = static_cast<std::uint8_t>(seat);
  if (SeatOf(player->userId) >= 0) {
    // Already seated: refused, but never as taken, which the client would retry for ever.
    answer.result = 2;
    SendTo(host, table, chair, answer.Write());
    return;
  }
  if (seat < 0 || seat >= kSeats || seats_[seat].userId != 0) {
    answer.result = 1;
    SendTo(host, table, chair, answer.Write());
    return;
  }
  // The seat starts without chips, so Funded keeps it out of hands until a purchase. Everyone
  // hears of the new sitter, but only the sitter is asked to buy.
  seats_[seat] = Seat{};
  seats_[seat].userId = player->userId;
  seats_[seat].chair = chair;
  answer.result = 0;
  SendAll(host, table, answer.Write());
  SendTo(host, table, chair, OpcodeOnly{kPurchaseAsk}.Write());
}

void HoldemGame::Buy(TableHost& host, Table& table, int chair, int amount) {
  const SeatedPlayer* player = table.At(chair);
  const int seat = SeatOf(player->userId);
  PurchaseResponse answer;
  answer.userId = player->userId;
  // A player without a seat has -1 here, which would turn into 255 in the unsigned byte.
  answer.seat = static_cast<std::uint8_t>(std::max(seat, 0));
  // A folded player is refused too, since inHand lasts until Finish. This keeps stacks from
  // growing during a hand.
  if (seat < 0 || amount <= 0 || (running_ && seats_[seat].inHand)) {
    answer.result = 1;
    SendTo(host, table, chair, answer.Write());
    return;
  }
  // A player's chips are bought with the player's own gold, which gets back what is left on standing up.
  const int bought = std::clamp(amount, 1, maxTakeIn_);
  if (!seats_[seat].robot) {
    if (host.GoldOf(chair) < bought) {
      answer.result = 1;
      SendTo(host, table, chair, answer.Write());
      return;
    }
    host.ChangeGold(chair, -bought);
  }
  seats_[seat].chips += bought;
  answer.chips = seats_[seat].chips;
  SendAll(host, table, answer.Write());
  MaybeStart(host, table);
}

// Empties a seat and cashes out its chips. The notice and the refund must come before the reset,
// because s refers to the seat itself and its user id is wiped there.
void HoldemGame::Stand(TableHost& host, Table& table, int seat) {
  Seat& s = seats_[seat];
  StandNotice notice;
  notice.userId = s.userId;
  notice.seat = static_cast<std::uint8_t>(seat);
  const bool wasActing = running_ && seat == acting_;
  if (running_ && Playing(s)) {
    s.folded = true;
  }
  // What it had put in stays in the pots; the rest leaves with it, back into the player's gold.
  if (!s.robot && s.userId != 0 && s.chips > 0) {
    host.ChangeUserGold(s.userId, s.chips);
  }
  // Carried over the reset so that BuildPots still counts these chips; without it the pots would
  // shrink when a player leaves.
  const int committed = s.committed;
  s = Seat{};
  s.committed = committed;
  SendAll(host, table, notice.Write());
  // Leaving on one's turn must pass the turn on. Leaving at another time matters only when at most
  // one player remains, which ends the hand; otherwise the current turn goes on undisturbed.
  if (wasActing) {
    AfterAction(host, table);
  } else if (running_ && std::count_if(seats_.begin(), seats_.end(), Playing) <= 1) {
    AfterAction(host, table);
  }
}

void HoldemGame::MaybeStart(TableHost& host, Table& table) {
  // While waitingPaid_ is set, further purchases do not push the start back.
  if (running_ || waitingPaid_ || std::count_if(seats_.begin(), seats_.end(), Funded) < 2) {
    return;
  }
  waitingPaid_ = true;
  const long long serial = ++serial_;
  host.Later(1000, [this, serial](TableHost& later, Table& t) {
    if (serial == serial_) {
      waitingPaid_ = false;
      StartHand(later, t);
    }
  });
}

void HoldemGame::StartHand(TableHost& host, Table& table) {
  if (running_) {
    return;
  }
  for (Seat& s : seats_) {
    // Membership is fixed here for the whole hand, so whoever sits down or buys in later waits for
    // the next one.
    s.inHand = Funded(s);
    s.folded = false;
    s.allIn = false;
    s.acted = false;
    s.roundBet = 0;
    s.committed = 0;
    s.lastAction = 0;
    s.cards = {};
  }
  if (std::count_if(seats_.begin(), seats_.end(), Funded) < 2) {
    return;
  }
  running_ = true;
  ++hands_;
  std::string people;
  for (const Seat& s : seats_) {
    if (s.inHand && !s.robot) {
      people += " " + std::to_string(s.userId);
    }
  }
  host.Log("a hand begins with user" + people);
  pots_.clear();
  board_ = {};
  boardCount_ = 0;
  deck_.clear();
  for (int rank = kLowestRank; rank <= kAce; ++rank) {
    for (int suit = 1; suit <= kSuits; ++suit) {
      deck_.push_back(MakeCard(rank, suit));
    }
  }
  // Cards are then taken from the back of the deck, and Deal goes on from there for the board.
  std::shuffle(deck_.begin(), deck_.end(), host.random());
  // Before the first hand dealer_ is negative, and starting from the last seat makes seat 0 the
  // first candidate.
  dealer_ = NextSeat(dealer_ < 0 ? kSeats - 1 : dealer_, Funded);
  const int players = static_cast<int>(std::count_if(seats_.begin(), seats_.end(), Funded));
  // Heads up the dealer posts the small blind.
  smallSeat_ = players == 2 ? dealer_ : NextSeat(dealer_, Funded);
  bigSeat_ = NextSeat(smallSeat_, Funded);
  for (int step = 1; step <= kSeats; ++step) {
    Seat& s = seats_[(smallSeat_ + step - 1) % kSeats];
    if (s.inHand) {
      s.cards[0] = deck_.back();
      deck_.pop_back();
    }
  }
  for (int step = 1; step <= kSeats; ++step) {
    Seat& s = seats_[(dealer_ + step) % kSeats];
    if (s.inHand) {
      s.cards[1] = deck_.back();
      deck_.pop_back();
    }
  }
  const auto post = [&](int seat, int blind) {
    Seat& s = seats_[seat];
    // A short stack posts what it has and is all in: with 15 chips against a blind of 20 it pays
    // 15. highest_ is still set to the full blind below, so the others must answer 20.
    const int paid = std::min(blind, s.chips);
    s.chips -= paid;
    s.roundBet = paid;
    s.committed = paid;
    s.allIn = s.chips == 0;
  };
  post(smallSeat_, smallBlind_);
  post(bigSeat_, bigBlind_);
  highest_ = bigBlind_;
  minRaise_ = bigBlind_;
  stage_ = kPreFlop;
  for (int chair = 0; chair < table.chairCount(); ++chair) {
    const SeatedPlayer* player = table.At(chair);
    if (player == nullptr || player->robot) {
      continue;
    }
    // Each player gets a separate message holding only that player's hole cards. The chips are
    // told as they stand after the blinds.
    PreDeal deal;
    for (int i = 0; i < kSeats; ++i) {
      deal.inHand[i] = seats_[i].inHand ? 1 : 0;
      deal.chips[i] = seats_[i].chips;
      if (seats_[i].userId == player->userId) {
        deal.holeCards[i] = seats_[i].cards;
      }
    }
    deal.dealerSeat = static_cast<std::uint8_t>(dealer_);
    deal.smallBlindSeat = static_cast<std::uint8_t>(smallSeat_);
    deal.bigBlindSeat = static_cast<std::uint8_t>(bigSeat_);
    deal.smallBlind = smallBlind_;
    deal.bigBlind = bigBlind_;
    SendTo(host, table, chair, deal.Write());
  }
  // The first turn waits for the dealing to be shown, or for the clock when nobody answers.
  waitingDealt_ = true;
  const long long serial = ++serial_;
  host.Later(kReadyWaitMs, [this, serial](TableHost& later, Table& t) {
    if (serial == serial_ && waitingDealt_) {
      waitingDealt_ = false;
      BeginBetting(later, t);
    }
  });
}

// The first answer from any player is enough, since the waiting flag is cleared at once and later
// answers no longer match it. Raising serial_ also cancels the clock that would have started the
// betting.
void HoldemGame::Ready(TableHost& host, Table& table, int stage) {
  if (stage == kPreFlop && waitingDealt_) {
    waitingDealt_ = false;
    ++serial_;
    BeginBetting(host, table);
  } else if (stage == kNoHand && waitingNext_) {
    NextHand(host, table);
  } else if (stage == kNoHand && !running_) {
    MaybeStart(host, table);
  }
}

void HoldemGame::NextHand(TableHost& host, Table& table) {
  waitingNext_ = false;
  SendAll(host, table, OpcodeOnly{kNextHandCountdown}.Write());
  const long long serial = ++serial_;
  host.Later(kCountdownMs, [this, serial](TableHost& later, Table& t) {
    if (serial == serial_) {
      StartHand(later, t);
    }
  });
}

void HoldemGame::BeginBetting(TableHost& host, Table& table) {
  // Before the flop the seat after the big blind opens; heads up that is the dealer. On later
  // streets it is the first seat after the dealer that can act.
  const int first = NextSeat(stage_ == kPreFlop ? bigSeat_ : dealer_, CanAct);
  const bool anyoneElse = first >= 0 && std::count_if(seats_.begin(), seats_.end(), CanAct) >= 2;
  // A lone player able to act must still be asked when facing a larger bet, such as an opponent's
  // all-in blind. With nothing owed there is nobody to bet against, so the street ends unplayed.
  const bool owes = first >= 0 && seats_[first].roundBet < highest_;
  if (first < 0 || (!anyoneElse && !owes)) {
    EndStreet(host, table);
    return;
  }
  AskTurn(host, table, first);
}

void HoldemGame::AskTurn(TableHost& host, Table& table, int seat) {
  acting_ = seat;
  NeedAction need;
  need.actingUserId = seats_[seat].userId;
  need.actingSeat = static_cast<std::uint8_t>(seat);
  need.ownRoundBet = seats_[seat].roundBet;
  need.highestRoundBet = highest_;
  need.minimumRaise = minRaise_;
  for (int i = 0; i < kSeats; ++i) {
    need.chips[i] = seats_[i].chips;
  }
  SendAll(host, table, need.Write());
  const long long serial = ++serial_;
  const bool robot = seats_[seat].robot;
  host.Later(robot ? kRobotMs : kTurnMs, [this, serial, seat, robot](TableHost& later, Table& t) {
    // Act raises serial_ and clears acting_, so a clock left from an answered turn stops here.
    if (serial != serial_ || acting_ != seat) {
      return;
    }
    if (robot) {
      RobotAct(later, t, seat);
      return;
    }
    // The clock ran out: a check when free, else a fold.
    const int code = seats_[seat].roundBet >= highest_ ? kCheck : kFold;
    if (Act(later, t, seat, code, 0)) {
      AfterAction(later, t);
    }
  });
}

// Picks a move from a roll of 0 to 99. With nothing to call it raises on 0 to 14, else checks.
// When the call would take its whole stack it goes all in on 0 to 59, else folds. Otherwise it
// folds on 0 to 11, raises on 12 to 19 if the stack allows, and calls on the rest.
void HoldemGame::RobotAct(TableHost& host, Table& table, int seat) {
  const Seat& s = seats_[seat];
  const int toCall = highest_ - s.roundBet;
  const unsigned roll = host.random()() % 100;
  int code = kCheck;
  int amount = 0;
  if (toCall <= 0) {
    if (roll < 15 && s.chips > minRaise_) {
      code = kRaise;
      amount = minRaise_;
    }
  } else if (toCall >= s.chips) {
    code = roll < 60 ? kAllIn : kFold;
  } else if (roll < 12) {
    code = kFold;
  } else if (roll < 20 && s.chips > toCall + minRaise_) {
    code = kRaise;
    // A raise amount is the chips moved now, the call included: owing 20 with a minimum raise of
    // 20, the robot moves 40.
    amount = toCall + minRaise_;
  } else {
    code = kCall;
    amount = toCall;
  }
  if (Act(host, table, seat, code, amount)) {
    AfterAction(host, table);
  }
}

// Checks and carries out one move. Every refusal returns before anything is changed; after a
// success the caller must run AfterAction, because acting_ is cleared here and nobody has the
// turn.
bool HoldemGame::Act(TableHost& host, Table& table, int seat, int code, int amount) {
  Seat& s = seats_[seat];
  const int toCall = std::max(0, highest_ - s.roundBet);
  int moved = 0;
  switch (code) {
    case kCheck:
      if (toCall > 0) {
        return false;
      }
      break;
    case kCall:
      moved = std::min(toCall, s.chips);
      // The code is rewritten to what really happened, so that clients and lastAction see a check
      // when nothing was owed and an all-in when the stack ran out.
      if (toCall == 0) {
        code = kCheck;
      } else if (moved == s.chips) {
        code = kAllIn;
      }
      break;
    case kRaise:
      // A smaller raise is refused even from a stack too short for more; such a player must send
      // all-in instead.
      if (amount < toCall + minRaise_ || amount <= 0) {
        return false;
      }
      moved = std::min(amount, s.chips);
      if (moved == s.chips) {
        code = kAllIn;
      }
      break;
    case kAllIn:
      moved = s.chips;
      if (moved <= 0) {
        return false;
      }
      break;
    case kFold:
      s.folded = true;
      break;
    default:
      return false;
  }
  s.chips -= moved;
  s.roundBet += moved;
  s.committed += moved;
  s.acted = true;
  s.lastAction = code;
  if (s.chips == 0 && code != kFold && code != kCheck) {
    s.allIn = true;
  }
  if (s.roundBet > highest_) {
    const int raise = s.roundBet - highest_;
    // A full raise reopens the betting for everybody who already acted.
    if (raise >= minRaise_) {
      minRaise_ = raise;
      for (int i = 0; i < kSeats; ++i) {
        if (i != seat) {
          seats_[i].acted = false;
        }
      }
    }
    // An all-in below a full raise still lifts the bet to match. Going from 40 to 60 with a
    // minimum raise of 40 leaves minRaise_ and the acted flags alone, but AfterAction still asks
    // whoever stands below 60.
    highest_ = s.roundBet;
  }
  ActionExecuted done;
  done.seat = static_cast<std::uint8_t>(seat);
  done.code = code;
  done.amount = moved;
  SendAll(host, table, done.Write());
  acting_ = -1;
  ++serial_;
  return true;
}

void HoldemGame::AfterAction(TableHost& host, Table& table) {
  if (!running_) {
    return;
  }
  if (std::count_if(seats_.begin(), seats_.end(), Playing) <= 1) {
    pots_ = BuildPots(seats_);
    std::vector<std::vector<std::pair<int, int>>> paid;
    // The search gives -1 if nobody is left playing, but BuildPots then finds no levels and
    // returns no pots, so that value is never paid.
    const int winner = NextSeat(-1, Playing);
    for (const Pot& pot : pots_) {
      paid.push_back({{winner, pot.amount}});
    }
    Finish(host, table, true, paid);
    return;
  }
  const int from = acting_ >= 0 ? acting_ : 0;
  for (int step = 1; step <= kSeats; ++step) {
    const int seat = (from + step) % kSeats;
    const Seat& s = seats_[seat];
    // A seat needs a turn if it has not acted since the last full raise or its bet is short.
    // Posting a blind does not count as acting, so the big blind gets a turn even when everyone
    // just calls.
    if (CanAct(s) && (!s.acted || s.roundBet < highest_)) {
      // Alone with chips and nothing to answer: the street is over.
      if (std::count_if(seats_.begin(), seats_.end(), CanAct) == 1 && s.roundBet >= highest_) {
        break;
      }
      AskTurn(host, table, seat);
      return;
    }
  }
  EndStreet(host, table);
}

// Cuts the committed chips into layers at each distinct amount put in by an unfolded seat. Say A
// folded after 30, B is all in with 50, and C and D put in 100 each. The levels are 50 and 100:
// the first pot is 30+50+50+50 = 180 for B, C and D, the second 50+50 = 100 for C and D.
std::vector<HoldemGame::Pot> HoldemGame::BuildPots(const std::array<Seat, kSeats>& seats) {
  std::vector<int> levels;
  for (const Seat& s : seats) {
    if (s.inHand && !s.folded && s.committed > 0) {
      levels.push_back(s.committed);
    }
  }
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::vector<Pot> pots;
  int below = 0;
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // What was put in above the top level by folded seats belongs to the top pot.
    const int level = i + 1 == levels.size() ? std::numeric_limits<int>::max() : levels[i];
    Pot pot;
    for (int seat = 0; seat < kSeats; ++seat) {
      const Seat& s = seats[seat];
      // Every seat pays into the layer, including folded and vacated ones, but only unfolded seats
      // that reached the level may win it.
      pot.amount += std::max(0, std::min(s.committed, level) - below);
      if (s.inHand && !s.folded && s.committed >= levels[i]) {
        pot.seats.push_back(seat);
      }
    }
    below = level;
    if (!pots.empty() && pots.back().seats == pot.seats) {
      pots.back().amount += pot.amount;
    } else if (pot.amount > 0) {
      pots.push_back(std::move(pot));
    }
  }
  return pots;
}

void HoldemGame::EndStreet(TableHost& host, Table& table) {
  acting_ = -1;
  pots_ = BuildPots(seats_);
  PotValues values;
  values.potCount = static_cast<int>(std::min<std::size_t>(pots_.size(), kMaxPots));
  for (int i = 0; i < values.potCount; ++i) {
    values.amounts[i] = pots_[i].amount;
    std::vector<std::uint8_t> list;
    for (const int seat : pots_[i].seats) {
      list.push_back(static_cast<std::uint8_t>(seat));
    }
    values.seatLists.push_back(std::move(list));
  }
  SendAll(host, table, values.Write());
  // Only the round's figures are cleared. committed must survive until Finish, as the pots are
  // rebuilt from it on every street.
  for (Seat& s : seats_) {
    s.roundBet = 0;
    s.acted = false;
  }
  highest_ = 0;
  minRaise_ = bigBlind_;
  const long long serial = ++serial_;
  host.Later(kPotsToDealMs, [this, serial](TableHost& later, Table& t) {
    if (serial == serial_) {
      DealNext(later, t);
    }
  });
}

void HoldemGame::Deal(TableHost& host, Table& table, int stage, int count) {
  // The qualifier is needed because inside this class the plain name Deal means the method.
  Holdem::Deal deal;
  deal.stage = stage;
  for (int i = 0; i < count && boardCount_ < kCommunityCards; ++i) {
    deal.cards[i] = deck_.back();
    board_[boardCount_++] = deck_.back();
    deck_.pop_back();
  }
  stage_ = stage;
  SendAll(host, table, deal.Write());
}

// The board count decides the next step: 0 gives the flop, 3 the turn, 4 the river, and a full
// board the showdown.
void HoldemGame::DealNext(TableHost& host, Table& table) {
  if (boardCount_ == kCommunityCards) {
    Showdown(host, table);
    return;
  }
  // With at most one player able to bet, the rest of the board comes at once.
  if (std::count_if(seats_.begin(), seats_.end(), CanAct) <= 1) {
    Deal(host, table, kAllRemaining, kCommunityCards - boardCount_);
    // Goes straight to the showdown after the pause, since no betting is possible on these cards.
    const long long serial = ++serial_;
    host.Later(kDealToTurnMs, [this, serial](TableHost& later, Table& t) {
      if (serial == serial_) {
        Showdown(later, t);
      }
    });
    return;
  }
  if (boardCount_ == 0) {
    Deal(host, table, kFlop, 3);
  } else {
    Deal(host, table, boardCount_ == 3 ? kTurn : kRiver, 1);
  }
  const long long serial = ++serial_;
  host.Later(kDealToTurnMs, [this, serial](TableHost& later, Table& t) {
    if (serial == serial_) {
      BeginBetting(later, t);
    }
  });
}

void HoldemGame::Showdown(TableHost& host, Table& table) {
  std::array<HandValue, kSeats> values{};
  for (int seat = 0; seat < kSeats; ++seat) {
    if (Playing(seats_[seat])) {
      const std::array<Card, 7> seven{
          seats_[seat].cards[0], seats_[seat].cards[1], board_[0], board_[1], board_[2], board_[3], board_[4]};
      values[seat] = BestOf(seven).value;
    }
  }
  pots_ = BuildPots(seats_);
  std::vector<std::vector<std::pair<int, int>>> paid;
  for (const Pot& pot : pots_) {
    // The best hand is sought among the pot's own seats, so a short all-in can win the main pot
    // while a weaker hand takes a side pot.
    HandValue best = 0;
    for (const int seat : pot.seats) {
      best = std::max(best, values[seat]);
    }
    std::vector<int> winners;
    // From the seat after the dealer, who takes an odd chip first.
    for (int step = 1; step <= kSeats; ++step) {
      const int seat = (dealer_ + step) % kSeats;
      if (std::find(pot.seats.begin(), pot.seats.end(), seat) != pot.seats.end() && values[seat] == best) {
        winners.push_back(seat);
      }
    }
    std::vector<std::pair<int, int>> shares;
    const int count = static_cast<int>(winners.size());
    for (int i = 0; i < count; ++i) {
      // A pot of 101 split between two winners gives 51 to the first after the dealer and 50 to
      // the other, so no chip is lost.
      shares.emplace_back(winners[i], pot.amount / count + (i < pot.amount % count ? 1 : 0));
    }
    paid.push_back(std::move(shares));
  }
  Finish(host, table, false, paid);
}

void HoldemGame::Finish(TableHost& host, Table& table, bool byFolds,
                        const std::vector<std::vector<std::pair<int, int>>>& paid) {
  Result result;
  result.endedByFolds = byFolds ? 1 : 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    const Seat& s = seats_[seat];
    // Cards are shown only at a showdown; a winner by folds keeps them hidden. This loop must run
    // before the flags are reset below, as Playing depends on inHand.
    if (!byFolds && Playing(s)) {
      result.holeCards[seat] = s.cards;
      const std::array<Card, 7> seven{s.cards[0], s.cards[1], board_[0], board_[1], board_[2], board_[3], board_[4]};
      const BestHand best = BestOf(seven);
      result.bestCards[seat] = best.cards;
      result.handTypes[seat] = TypeOf(best.value);
    }
  }
  result.potCount = static_cast<int>(paid.size());
  for (const auto& pot : paid) {
    // The list is flat: for each pot the number of winners, then a user id and an amount for each
    // of them.
    result.payoutList.push_back(static_cast<std::int32_t>(pot.size()));
    for (const auto& [seat, amount] : pot) {
      result.payoutList.push_back(static_cast<std::int32_t>(seats_[seat].userId));
      result.payoutList.push_back(amount);
      seats_[seat].chips += amount;
    }
  }
  for (Seat& s : seats_) {
    s.committed = 0;
    s.roundBet = 0;
    s.inHand = false;
  }
  running_ = false;
  stage_ = kNoHand;
  acting_ = -1;
  pots_.clear();
  SendAll(host, table, result.Write());
  // Robots out of chips buy in again; the next hand follows the countdown, or the clock when nobody answers.
  for (Seat& s : seats_) {
    if (s.robot && s.chips < bigBlind_) {
      // The stack is set, not added to, so a robot left with a few chips comes back with exactly
      // 100 big blinds. Real players are not refilled, and an empty stack keeps them out of the
      // next hand.
      s.chips = bigBlind_ * kRobotBuyIn;
      PurchaseResponse bought;
      bought.userId = s.userId;
      bought.seat = static_cast<std::uint8_t>(&s - seats_.data());
      bought.chips = s.chips;
      SendAll(host, table, bought.Write());
    }
  }
  waitingNext_ = true;
  const long long serial = ++serial_;
  host.Later(kReadyWaitMs, [this, serial](TableHost& later, Table& t) {
    if (serial == serial_ && waitingNext_) {
      NextHand(later, t);
    }
  });
}

}  // namespace standin
