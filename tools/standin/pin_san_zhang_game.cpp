/*
 * Runs a three-card betting game in which chairs pay into a pot until one is left in hand. Deal
 * sends the cards and arms the first turn; StartTurn gives a chair the turn and a time limit; Act
 * and Fold resolve it, and NextTurn passes it on or calls Settle. A comparison is a detour:
 * AskCompare picks an opponent, RunCompare decides, and CompareEnded returns to the betting.
 * Requests, robots and timers share these methods, and serial_ rises at each step so that an older
 * timer does nothing.
 */
#include "standin/pin_san_zhang_game.h"

#include <algorithm>
#include <string>

#include "games/common/poker_card.h"
#include "games/pin_san_zhang/messages.h"
#include "games/pin_san_zhang/rules/betting.h"
#include "games/pin_san_zhang/rules/hand_type.h"
#include "standin/banker_deal.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using Cards = std::vector<std::uint8_t>;
namespace psz = PSANZHANG;

// Used only to tell a returning chair how many seconds are left; the server's own limit is
// kTurnMs.
constexpr int kClientTurnSeconds = 12;
constexpr long long kRobotCompareMs = 400;
constexpr long long kNoOneToWaitForMs = 500;

std::string Bytes(const Cards& cards) {
  return std::string(cards.begin(), cards.end());
}

// The ace is lifted to 14 so that it sorts above the other ranks. SentOrder uses the plain rank
// instead.
int HighRank(std::uint8_t card) {
  const int rank = games::CardRank(card);
  return rank == games::kRankAce ? 14 : rank;
}

// A hand's strength as a list compared in order: its class (6 triple down to 1 high card), then the ranks that
// decide within it.
std::vector<int> Strength(const Cards& cards) {
  // Exactly three cards are expected, as the tests below index all three; Compare checks the sizes
  // before calling.
  std::vector<int> ranks;
  for (const std::uint8_t card : cards) {
    ranks.push_back(HighRank(card));
  }
  // Highest first; the tests for triple, run and pair all rely on this order.
  std::sort(ranks.rbegin(), ranks.rend());
  const bool flush =
      games::CardSuit(cards[0]) == games::CardSuit(cards[1]) && games::CardSuit(cards[0]) == games::CardSuit(cards[2]);
  const bool run = ranks[0] == ranks[1] + 1 && ranks[1] == ranks[2] + 1;
  // A-2-3 is the lowest straight: its top card counts as 3.
  const bool lowRun = ranks[0] == 14 && ranks[1] == 3 && ranks[2] == 2;
  // In sorted order, equal ends mean that all three ranks are equal.
  if (ranks[0] == ranks[2]) {
    return {6, ranks[0]};
  }
  // Must come before the plain flush and the plain run, which would also match. Both kinds of run
  // keep the top card alone: K-Q-J gives 13, and A-2-3 gives 3, below the 4 of 2-3-4.
  if ((run || lowRun) && flush) {
    return {5, lowRun ? 3 : ranks[0]};
  }
  if (flush) {
    return {4, ranks[0], ranks[1], ranks[2]};
  }
  if (run || lowRun) {
    return {3, lowRun ? 3 : ranks[0]};
  }
  if (ranks[0] == ranks[1] || ranks[1] == ranks[2]) {
    // After sorting, the middle card belongs to the pair on either side. 9-9-4 gives {2, 9, 4} and
    // K-9-9 gives {2, 9, 13}.
    const int pair = ranks[1];
    const int odd = ranks[0] == ranks[1] ? ranks[2] : ranks[0];
    return {2, pair, odd};
  }
  return {1, ranks[0], ranks[1], ranks[2]};
}

// A mixed-suit 2-3-5: the weakest hand, except against a triple.
bool IsMixed235(const Cards& cards, const std::vector<int>& strength) {
  // A 2-3-5 of one suit has class 4, so asking for class 1 is what makes sure the suits are mixed.
  if (strength[0] != 1) {
    return false;
  }
  std::vector<int> ranks;
  for (const std::uint8_t card : cards) {
    ranks.push_back(HighRank(card));
  }
  std::sort(ranks.begin(), ranks.end());
  return ranks == std::vector<int>{2, 3, 5};
}

}  // namespace

// Returns 1 when a is stronger, -1 when b is, and 0 for a tie or when either hand is not three
// cards.
int PinSanZhangGame::Compare(const Cards& a, const Cards& b) {
  if (a.size() != 3 || b.size() != 3) {
    return 0;
  }
  const std::vector<int> x = Strength(a);
  const std::vector<int> y = Strength(b);
  // The 2-3-5 exception has to come before the general comparison, where class 6 would beat class
  // 1.
  if (x[0] == 6 && IsMixed235(b, y)) {
    return -1;
  }
  if (y[0] == 6 && IsMixed235(a, x)) {
    return 1;
  }
  if (x == y) {
    return 0;
  }
  // Vectors compare element by element, so the class decides first. {2, 9, 13} beats {2, 9, 4} on
  // the third number. Lists of one class have one length, so their lengths do not decide.
  return x > y ? 1 : -1;
}

// Sorts by plain rank, highest first; the stable sort leaves equal ranks in the order they came
// from the pack.
Cards PinSanZhangGame::SentOrder(Cards cards) {
  std::stable_sort(cards.begin(), cards.end(),
                   [](std::uint8_t x, std::uint8_t y) { return games::CardRank(x) > games::CardRank(y); });
  return cards;
}

// Takes into account whether the last bettor and this chair have looked. Work it out afresh when
// needed, since a look can come between two uses.
int PinSanZhangGame::CallCost(int chair) const {
  return psz::CallAmount(last_, lastLooked_, looked_[chair], unit_);
}

// Walks round the table from the next chair and comes back to the given one last, so a lone
// remaining chair finds itself. Returns -1 when nobody is in hand.
int PinSanZhangGame::NextInHand(int chair) const {
  for (int step = 1; step <= kChairs; ++step) {
    const int next = (chair + step) % kChairs;
    if (inHand(next)) {
      return next;
    }
  }
  return -1;
}

int PinSanZhangGame::InHandCount() const {
  int count = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    count += inHand(chair) ? 1 : 0;
  }
  return count;
}

void PinSanZhangGame::OnBegin(TableHost& host, Table& table) {
  Deal(host, table);
}

void PinSanZhangGame::Deal(TableHost& host, Table& table) {
  const Cards pack = ShuffledPack(host.random());
  // At least 1, so a table without base gold still has an ante and a bet unit.
  unit_ = std::max(1, table.baseGold());
  int players = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    playing_[chair] = table.At(chair) != nullptr;
    folded_[chair] = lost_[chair] = looked_[chair] = auto_[chair] = awaitingEnd_[chair] = false;
    chips_[chair] = 0;
    hands_[chair].clear();
    if (playing_[chair]) {
      // Cards are sliced by the count of seated players, three at a time, so empty chairs use up
      // none of the pack.
      hands_[chair] = SentOrder(Cards(pack.begin() + players * 3, pack.begin() + (players + 1) * 3));
      // The ante is booked here and again in total_ below. From then on total_ equals the sum of
      // chips_, which Settle depends on.
      chips_[chair] = unit_;
      ++players;
    }
  }
  deltas_ = {};
  // The last hand's winner deals first; the first hand's banker is the first player after the last banker.
  if (winner_ >= 0 && playing_[winner_]) {
    banker_ = winner_;
  } else {
    for (int step = 1; step <= kChairs; ++step) {
      // With no banker yet, -1 + 1 starts the search at chair 0; otherwise it starts one past the
      // last banker and may come back to the same chair.
      const int chair = ((banker_ < 0 ? -1 : banker_) + step) % kChairs;
      if (playing_[chair]) {
        banker_ = chair;
        break;
      }
    }
  }
  total_ = unit_ * players;
  last_ = unit_;
  lastLooked_ = false;
  round_ = 1;
  // No chair has the turn while the cards are being dealt.
  turn_ = -1;
  ++deals_;
  phase_ = Phase::kDealt;
  psz::MSG_PSANZHANG_BANKER banker;
  banker.bankerChair = banker_;
  host.SendToAll(banker);
  for (int chair = 0; chair < kChairs; ++chair) {
    if (playing_[chair]) {
      psz::MSG_PSANZHANG_SENDCARD deal;
      deal.cards = Bytes(hands_[chair]);
      host.SendToChair(chair, deal);
    }
  }
  // Betting opens after the delay. Until then the phase is kDealt, in which OnMessage refuses
  // actions and folds.
  const long long serial = ++serial_;
  host.Later(kFirstTurnMs, [this, serial](TableHost& later, Table& at) {
    if (serial != serial_) {
      return;
    }
    phase_ = Phase::kBetting;
    psz::MSG_PSANZHANG_SHOWRALLCHIP pot;
    pot.total = total_;
    pot.which = psz::kPotTotal;
    later.SendToAll(pot);
    psz::MSG_PSANZHANG_SHOWRALLCHIP round;
    round.which = psz::kPotRound;
    round.round = round_;
    later.SendToAll(round);
    // Looked up when betting opens rather than at the deal, as a chair may have left in between.
    // The chair found also marks where each round begins for NextTurn.
    firstBettor_ = NextInHand(banker_);
    StartTurn(later, at, firstBettor_);
  });
}

// Sent chair by chair instead of to all, because autoAct is the receiver's own setting.
void PinSanZhangGame::SendTurn(TableHost& host, int chair) {
  for (int to = 0; to < kChairs; ++to) {
    psz::MSG_PSANZHANG_SELECTACT turn;
    turn.chair = chair;
    turn.round = round_;
    turn.lastBet = last_;
    turn.lastLooked = lastLooked_;
    turn.autoAct = auto_[to];
    turn.noRaise = round_ > kMaxRounds;
    host.SendToChair(to, turn);
  }
}

void PinSanZhangGame::StartTurn(TableHost& host, Table& table, int chair) {
  turn_ = chair;
  // OnSeated measures the time left from this moment.
  turnStartMs_ = host.nowMs();
  // Raising the serial here retires the timer of the previous turn or comparison.
  const long long serial = ++serial_;
  SendTurn(host, chair);
  if (IsRobotChair(table, chair)) {
    host.Later(RobotThinkMs(host.random(), kRobotMs, kRobotSpreadMs),
               [this, serial, chair](TableHost& later, Table& at) {
                 if (serial == serial_ && phase_ == Phase::kBetting && turn_ == chair) {
                   RobotTurn(later, at, chair);
                 }
               });
    return;
  }
  // A person whose time runs out folds. The phase and turn are tested along with the serial, so
  // the fold happens only if this very turn is still open.
  host.Later(kTurnMs, [this, serial, chair](TableHost& later, Table& at) {
    if (serial == serial_ && phase_ == Phase::kBetting && turn_ == chair) {
      Fold(later, at, chair, true);
    }
  });
}

void PinSanZhangGame::RobotTurn(TableHost& host, Table& table, int chair) {
  std::mt19937& random = host.random();
  // Three times in ten a robot looks at its cards. This comes before any use of CallCost, which
  // depends on having looked.
  if (!looked_[chair] && random() % 10 < 3) {
    looked_[chair] = true;
    psz::MSG_PSANZHANG_SHOWSEEING seen;
    seen.seeing = 0;
    seen.chair = chair;
    host.SendToAll(seen);
  }
  const std::vector<int> strength = Strength(hands_[chair]);
  const bool barred = round_ > kMaxRounds;
  // Past the last round neither a call nor a raise is open to a person, and a robot likewise goes
  // straight to a comparison. Before that it compares one time in four, once comparisons are
  // allowed.
  if (barred || (round_ >= psz::kFirstCompareRound && random() % 4 == 0)) {
    AskCompare(host, table, chair, CallCost(chair));
    return;
  }
  // Only a robot that has looked folds, and only on a high card below the jack, one time in five:
  // {1, 10, 7, 4} may fold, {1, 12, 7, 4} does not.
  if (looked_[chair] && strength[0] == 1 && strength[1] < 11 && random() % 5 == 0) {
    Act(host, table, chair, psz::kActFold, -1);
    return;
  }
  if (!psz::RaiseBarred(last_, lastLooked_, unit_) && random() % 5 == 0) {
    // Takes the first choice that LegalRaise accepts; if there is none, the robot falls through to
    // a call.
    for (int i = 0; i < psz::kRaiseChoices; ++i) {
      const int amount = psz::RaiseAmount(i, looked_[chair], unit_);
      if (LegalRaise(chair, amount)) {
        Act(host, table, chair, psz::kActRaise, amount);
        return;
      }
    }
  }
  Act(host, table, chair, psz::kActCall, CallCost(chair));
}

// Accepts an amount only if it is one of the fixed choices at this chair's own rate, looked or
// blind, and beats the last bet.
bool PinSanZhangGame::LegalRaise(int chair, int amount) const {
  if (round_ > kMaxRounds) {
    return false;
  }
  // Bets are compared on the blind scale, where a looked bet counts half. A last bet of 20 from a
  // looked chair is 10 here, so the choice's blind amount must be above 10.
  const int lastBlind = lastLooked_ ? last_ / 2 : last_;
  for (int i = 0; i < psz::kRaiseChoices; ++i) {
    if (amount == psz::RaiseAmount(i, looked_[chair], unit_)) {
      const int blind = psz::RaiseAmount(i, false, unit_);
      return blind > lastBlind;
    }
  }
  return false;
}

// Changes the chair's chips and the pot together to keep them in step, then tells everyone the new
// total.
void PinSanZhangGame::Pay(TableHost& host, int chair, int amount) {
  chips_[chair] += amount;
  total_ += amount;
  psz::MSG_PSANZHANG_SHOWRALLCHIP pot;
  pot.total = total_;
  pot.which = psz::kPotTotal;
  host.SendToAll(pot);
}

// Calls and raises are trusted to be legal here: OnMessage and RobotTurn check them beforehand. A
// comparison is checked in AskCompare.
void PinSanZhangGame::Act(TableHost& host, Table& table, int chair, int action, int amount) {
  if (action == psz::kActFold) {
    Fold(host, table, chair, true);
    return;
  }
  if (action == psz::kActCompare) {
    AskCompare(host, table, chair, amount);
    return;
  }
  psz::MSG_PSANZHANG_SUREACT done;
  done.chair = chair;
  done.action = action;
  done.looked = looked_[chair];
  done.amount = amount;
  done.nextChair = NextInHand(chair);
  host.SendToAll(done);
  // The amount and whether its bettor had looked form a pair; the next call price and the least
  // raise are worked out from both.
  last_ = amount;
  lastLooked_ = looked_[chair];
  Pay(host, chair, amount);
  NextTurn(host, table, chair);
}

void PinSanZhangGame::NextTurn(TableHost& host, Table& table, int from) {
  if (InHandCount() <= 1) {
    Settle(host, table);
    return;
  }
  const int next = NextInHand(from);
  // A chair's distance from the first bettor. If chair 2 bet first, chair 2 is at place 0 and
  // chair 1 at the last place.
  const auto place = [this](int chair) { return (chair - firstBettor_ + kChairs) % kChairs; };
  // The place drops when the turn passes the first bettor's position, which starts a new round.
  // This works even if that chair has since folded, because places do not depend on who is in
  // hand.
  if (place(next) <= place(from)) {
    ++round_;
    psz::MSG_PSANZHANG_SHOWRALLCHIP round;
    round.which = psz::kPotRound;
    // Clients are shown at most kMaxRounds, while round_ itself goes beyond it; that excess is
    // what bars calls and raises.
    round.round = std::min(round_, kMaxRounds);
    host.SendToAll(round);
  }
  StartTurn(host, table, next);
}

// inTurn picks the notice: a folding action for a seated chair on its turn, a plain fold notice
// for someone out of turn or gone.
void PinSanZhangGame::Fold(TableHost& host, Table& table, int chair, bool inTurn) {
  // A second fold, or one from a chair that has already lost, does nothing.
  if (!inHand(chair)) {
    return;
  }
  folded_[chair] = true;
  const int next = NextInHand(chair);
  if (inTurn && table.At(chair) != nullptr) {
    psz::MSG_PSANZHANG_SUREACT done;
    done.chair = chair;
    done.action = psz::kActFold;
    done.looked = looked_[chair];
    done.amount = 0;
    // The chair after the folder; on the last fold the winner, who is still seated.
    done.nextChair = next;
    host.SendToAll(done);
  } else {
    psz::MSG_PSANZHANG_SHOWFOLD fold;
    fold.chair = chair;
    host.SendToAll(fold);
  }
  if (InHandCount() <= 1) {
    Settle(host, table);
    return;
  }
  // A fold out of turn leaves the current turn and its timer running.
  if (turn_ == chair && phase_ == Phase::kBetting) {
    NextTurn(host, table, chair);
  }
}

// Opens a comparison. A request in too early a round or at the wrong price is dropped silently,
// leaving the turn and its timer as they were.
void PinSanZhangGame::AskCompare(TableHost& host, Table& table, int chair, int amount) {
  if (round_ < psz::kFirstCompareRound || amount != CallCost(chair)) {
    return;
  }
  std::vector<int> others;
  for (int other = 0; other < kChairs; ++other) {
    if (other != chair && inHand(other)) {
      others.push_back(other);
    }
  }
  if (others.empty()) {
    return;
  }
  phase_ = Phase::kComparing;
  // Set while the choice of an opponent is open and put back to -1 once made; the request handlers
  // use it to tell choosing from waiting for the result to be watched.
  comparer_ = chair;
  compareAmount_ = amount;
  // The answer must carry this number back, which ties it to this offer. Deal 3, round 2 gives
  // 1000 + 48 + 2 = 1050.
  compareValue_ = 1000 + deals_ * 16 + round_;
  const long long serial = ++serial_;
  if (IsRobotChair(table, chair)) {
    const int target = others[host.random()() % others.size()];
    host.Later(kRobotCompareMs, [this, serial, chair, target](TableHost& later, Table& at) {
      if (serial == serial_ && comparer_ == chair) {
        RunCompare(later, at, chair, target);
      }
    });
    return;
  }
  psz::MSG_PSANZHANG_COMPUSER offer;
  std::string chairs;
  for (const int other : others) {
    chairs.push_back(static_cast<char>(other));
  }
  offer.chairs = chairs;
  offer.compareValue = compareValue_;
  host.SendToChair(chair, offer);
  // A person who chooses no one in time compares with the first offered.
  host.Later(kTurnMs, [this, serial, chair, first = others.front()](TableHost& later, Table& at) {
    if (serial == serial_ && comparer_ == chair) {
      RunCompare(later, at, chair, first);
    }
  });
}

// Charges the asker, decides the comparison and marks the loser. The phase stays kComparing until
// CompareEnded.
void PinSanZhangGame::RunCompare(TableHost& host, Table& table, int asker, int other) {
  // Cleared first, so a second answer to the same offer is refused.
  comparer_ = -1;
  psz::MSG_PSANZHANG_SUREACT done;
  done.chair = asker;
  done.action = psz::kActCompare;
  done.looked = looked_[asker];
  done.amount = compareAmount_;
  done.nextChair = asker;
  host.SendToAll(done);
  last_ = compareAmount_;
  lastLooked_ = looked_[asker];
  Pay(host, asker, compareAmount_);
  // The asker loses a tie.
  const bool askerWins = Compare(hands_[asker], hands_[other]) > 0;
  asker_ = asker;
  loser_ = askerWins ? other : asker;
  lost_[loser_] = true;
  psz::MSG_PSANZHANG_SHOWRESULT result;
  result.askerChair = asker;
  result.otherChair = other;
  result.askerWins = askerWins;
  host.SendToAll(result);
  bool waiting = false;
  for (int chair = 0; chair < kChairs; ++chair) {
    // Each chair that is not a robot's is expected to report that it has finished showing the
    // result. The timer below goes on without those that do not.
    awaitingEnd_[chair] = !IsRobotChair(table, chair);
    waiting = waiting || awaitingEnd_[chair];
  }
  const long long serial = ++serial_;
  host.Later(waiting ? kCompareMs : kNoOneToWaitForMs, [this, serial](TableHost& later, Table& at) {
    if (serial == serial_ && phase_ == Phase::kComparing) {
      CompareEnded(later, at);
    }
  });
}

// Reached either from the timer or from the last awaited report, whichever comes first.
void PinSanZhangGame::CompareEnded(TableHost& host, Table& table) {
  awaitingEnd_ = {};
  phase_ = Phase::kBetting;
  if (InHandCount() <= 1) {
    Settle(host, table);
    return;
  }
  // The turn goes on from the asker, who may have lost.
  NextTurn(host, table, asker_);
}

void PinSanZhangGame::Settle(TableHost& host, Table& table) {
  phase_ = Phase::kIdle;
  // Cancels whatever timer is still pending, since the hand is over.
  ++serial_;
  turn_ = -1;
  // Starting from the last chair makes the search begin at chair 0.
  winner_ = NextInHand(kChairs - 1);
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!playing_[chair] || table.At(chair) == nullptr) {
      continue;
    }
    psz::MSG_PSANZHANG_SHOWCARD show;
    show.cardType = psz::GetMaxJHType(hands_[chair]);
    show.chair = chair;
    show.cards = Bytes(hands_[chair]);
    host.SendToAll(show);
  }
  psz::MSG_PSANZHANG_GREAT scores;
  std::map<int, int> gold;
  for (int chair = 0; chair < kChairs; ++chair) {
    // The winner gains the pot less its own chips, and the others lose theirs. With 100 in the pot
    // and 30 of it the winner's, that is +70 against -70 in all.
    deltas_[chair] = !playing_[chair] ? 0 : (chair == winner_ ? total_ - chips_[chair] : -chips_[chair]);
    scores.scoreByChair.push_back(deltas_[chair]);
    // Chairs that played but have left are settled too, although their cards are not shown above.
    if (playing_[chair]) {
      gold[chair] = deltas_[chair];
    }
  }
  host.SendToAll(scores);
  psz::MSG_PSANZHANG_GAMEEND end;
  end.winnerChair = winner_;
  host.SendToAll(end);
  host.EndGame(gold);
}

// Returns true for the opcodes handled here even when the request is refused, and false for an
// unknown opcode or a chair out of range.
bool PinSanZhangGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body,
                                int length) {
  if (chair < 0 || chair >= kChairs) {
    return false;
  }
  const char* bytes = static_cast<const char*>(body);
  switch (opcode) {
    case psz::MSG_PSANZHANG_SUREACT_REQUEST::kOpcode: {
      psz::MSG_PSANZHANG_SUREACT_REQUEST request;
      if (!trivem::Decode(request, bytes, length) || phase_ != Phase::kBetting || turn_ != chair) {
        return true;
      }
      const int action = request.action.value();
      const int amount = request.amount.value();
      const bool barred = round_ > kMaxRounds;
      // A comparison goes through with its amount unchecked because AskCompare checks it. Folding
      // and comparing stay open after the last round, when calls and raises are barred.
      if (action == psz::kActFold || action == psz::kActCompare ||
          (action == psz::kActCall && !barred && amount == CallCost(chair)) ||
          (action == psz::kActRaise && LegalRaise(chair, amount))) {
        Act(host, table, chair, action, amount);
      }
      return true;
    }
    case psz::MSG_PSANZHANG_COMPAER_REQUEST::kOpcode: {
      psz::MSG_PSANZHANG_COMPAER_REQUEST request;
      // The answer must come from the chair that was asked, carry the current offer's number and
      // name another chair still in hand.
      if (trivem::Decode(request, bytes, length) && comparer_ == chair &&
          request.compareValue.value() == compareValue_ && request.chair.value() != chair &&
          request.chair.value() >= 0 && request.chair.value() < kChairs && inHand(request.chair.value())) {
        RunCompare(host, table, chair, request.chair.value());
      }
      return true;
    }
    case psz::MSG_PSANZHANG_CMPEND_REQUEST::kOpcode: {
      psz::MSG_PSANZHANG_CMPEND_REQUEST request;
      // While comparer_ is set an opponent is still being chosen, so there is no result whose end
      // could be reported.
      if (!trivem::Decode(request, bytes, length) || phase_ != Phase::kComparing || comparer_ >= 0) {
        return true;
      }
      awaitingEnd_[chair] = false;
      if (std::none_of(awaitingEnd_.begin(), awaitingEnd_.end(), [](bool owed) { return owed; })) {
        // Retires the comparison's timer before going on, so that the comparison ends once.
        ++serial_;
        CompareEnded(host, table);
      }
      return true;
    }
    case psz::MSG_PSANZHANG_SHOWSEEING_REQUEST::kOpcode: {
      psz::MSG_PSANZHANG_SHOWSEEING_REQUEST request;
      if (!trivem::Decode(request, bytes, length) || phase_ == Phase::kIdle || !playing_[chair]) {
        return true;
      }
      // Looking is allowed out of turn and in any phase but idle, once a hand. Showing cards to
      // the table is for chairs no longer in hand.
      if (request.kind.value() == psz::kSeeLook && inHand(chair) && !looked_[chair]) {
        looked_[chair] = true;
        psz::MSG_PSANZHANG_SHOWSEEING seen;
        seen.seeing = 0;
        seen.chair = chair;
        host.SendToAll(seen);
      } else if (request.kind.value() == psz::kSeeShow && !inHand(chair)) {
        psz::MSG_PSANZHANG_SHOWCARD show;
        show.cardType = psz::GetMaxJHType(hands_[chair]);
        show.chair = chair;
        show.cards = Bytes(hands_[chair]);
        host.SendToAll(show);
      }
      return true;
    }
    case psz::MSG_PSANZHANG_SHOWFOLD_REQUEST::kOpcode: {
      psz::MSG_PSANZHANG_SHOWFOLD_REQUEST request;
      if (trivem::Decode(request, bytes, length) && phase_ == Phase::kBetting) {
        // Folding is allowed out of turn; the last argument then selects the plain notice.
        Fold(host, table, chair, turn_ == chair);
      }
      return true;
    }
    case psz::MSG_PSANZHANG_AUTO_REQUEST::kOpcode: {
      psz::MSG_PSANZHANG_AUTO_REQUEST request;
      if (trivem::Decode(request, bytes, length) && phase_ != Phase::kIdle && inHand(chair)) {
        auto_[chair] = request.on.value();
      }
      return true;
    }
    default:
      return false;
  }
}

// What happens depends on the phase: a departure while dealing or during someone else's comparison
// is only marked, otherwise the chair folds at once.
void PinSanZhangGame::OnLeave(TableHost& host, Table& table, int chair) {
  if (chair < 0 || chair >= kChairs || phase_ == Phase::kIdle) {
    return;
  }
  if (phase_ == Phase::kComparing) {
    // A chair that has gone will send no report, so it is no longer waited for.
    awaitingEnd_[chair] = false;
  }
  if (phase_ == Phase::kDealt) {
    folded_[chair] = true;
    return;
  }
  if (phase_ == Phase::kComparing && comparer_ != chair) {
    // The fold is only recorded; CompareEnded counts who is left once the comparison is over.
    folded_[chair] = folded_[chair] || inHand(chair);
    return;
  }
  if (comparer_ == chair) {
    // The asker left before choosing. The offer is withdrawn and betting restored first, because
    // Fold passes the turn on only in the betting phase.
    comparer_ = -1;
    phase_ = Phase::kBetting;
  }
  Fold(host, table, chair, false);
}

// Holds for any chair dealt into the running hand, folded or not. Settle makes the game idle
// before it ends the hand, so this is already false by then.
bool PinSanZhangGame::KeepsChair(const Table&, int chair) const {
  return phase_ != Phase::kIdle && chair >= 0 && chair < kChairs && playing_[chair];
}

template <class Record>
void PinSanZhangGame::Fill(Record& record, int forChair) const {
  // A comparison in progress is reported as betting.
  record.state = phase_ == Phase::kDealt ? psz::kStateDealt : psz::kStateBetting;
  record.chipUnit = unit_;
  record.bankerChair = banker_;
  record.lastBet = last_;
  // Before the first turn there is no turn chair, so the banker is sent instead of -1.
  record.turnChair = turn_ < 0 ? banker_ : turn_;
  record.round = std::min(round_, kMaxRounds);
  record.total = total_;
  record.lastLooked = lastLooked_;
  for (int chair = 0; chair < kChairs; ++chair) {
    record.playingByChair.push_back(playing_[chair]);
    record.foldedByChair.push_back(folded_[chair]);
    record.lostByChair.push_back(lost_[chair]);
    record.chipsByChair.push_back(chips_[chair]);
    record.lookedByChair.push_back(looked_[chair]);
    record.autoByChair.push_back(auto_[chair]);
    record.noRaiseByChair.push_back(round_ > kMaxRounds);
    record.reserved7.push_back(0);
  }
  // A watcher passes -1 and gets no cards; a player gets its own alone.
  if (forChair >= 0) {
    record.cardsByChair[forChair] = Bytes(hands_[forChair]);
  }
}

void PinSanZhangGame::OnSeated(TableHost& host, Table&, int chair) {
  if (phase_ == Phase::kIdle || chair < 0 || chair >= kChairs) {
    return;
  }
  const long long elapsed = (host.nowMs() - turnStartMs_) / 1000;
  // Whole seconds: 5400 ms into the turn counts as 5, leaving 7. The floor of 0 covers a turn that
  // has run longer than the client's clock.
  const int left = static_cast<int>(std::max(0LL, kClientTurnSeconds - elapsed));
  if (!playing_[chair]) {
    psz::MSG_PSANZHANG_GAMESTATE watch;
    Fill(watch, -1);
    watch.secondsLeft = left;
    host.SendToChair(chair, watch);
    return;
  }
  psz::MSG_PSANZHANG_RECONNECT back;
  Fill(back, chair);
  back.secondsLeft = left;
  host.SendToChair(chair, back);
}

}  // namespace standin
