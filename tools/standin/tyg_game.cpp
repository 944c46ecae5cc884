/*
 * Runs TYG rounds back to back for as long as a human sits at the table: free time, bets, dice,
 * deal, reveal, comparison and settlement. Each phase sends its notice and hands the following
 * step to Next, which arms the one timer that drives the round. The chairs bet on three doors
 * against a banker, who stands at the front of queue_ and is replaced only between rounds.
 * Messages from players change the stakes, the queue and the visible seats meanwhile, and robots
 * do the same through the same methods. Gold moves only in Settle; until then a bet is just an
 * entry in stakes_.
 */
#include "standin/tyg_game.h"

#include <algorithm>
#include <map>
#include <string>

#include "games/tyg/messages.h"
#include "standin/table.h"
#include "wire/trivem.h"

namespace standin {

namespace {

using TYG::kDoors;
using TYG::kSeats;

constexpr int kPaidByBanker = 2;
// Robot bets fall from 800 ms up to just under 12800 ms after betting opens.
constexpr int kRobotBetWindowMs = 12000;
constexpr int kRobotBetFromMs = 800;
// Isbankerwin kinds.
constexpr int kApplied = 1;
constexpr int kRefused = 0;
constexpr int kWithdrawn = 2;

std::string HandBytes(const TYG::Hand& hand) {
  // The braces make a string of these two bytes; with parentheses the values would be read as a
  // count and a fill character.
  return std::string{static_cast<char>(hand[0]), static_cast<char>(hand[1])};
}

}  // namespace

// False for an empty chair as well, so a false answer does not mean that a human sits there.
bool TygGame::IsRobot(const Table& table, int chair) const {
  const SeatedPlayer* player = table.At(chair);
  return player != nullptr && player->robot;
}

long long TygGame::BankerGoldNeeded(const Table& table) const {
  // Widened before the multiplication, so that a large base does not overflow int.
  return static_cast<long long>(table.baseGold()) * kBankerBaseGolds;
}

int TygGame::StakeOf(int chair) const {
  int sum = 0;
  for (const auto& door : stakes_) {
    sum += door[static_cast<std::size_t>(chair)];
  }
  return sum;
}

long long TygGame::TotalStakes() const {
  long long sum = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    sum += StakeOf(chair);
  }
  return sum;
}

// Doors are 1 to 3, since hand 0 is the banker's. The lower combination type wins, and on equal
// types the banker does.
bool TygGame::DoorWins(int door) const {
  const TYG::Hand& banker = hands_[0];
  const TYG::Hand& hand = hands_[static_cast<std::size_t>(door)];
  return TYG::CombinationType(hand[0], hand[1]) < TYG::CombinationType(banker[0], banker[1]);
}

// Works out the gold change of every chair without moving any. The banker's is the opposite of the
// others' sum: results of +300 and -100 leave the banker at -200.
std::array<long long, TygGame::kChairs> TygGame::Settlement() const {
  std::array<long long, kChairs> deltas{};
  // Door 1 is at index 0 here, the same order as the rows of stakes_.
  const std::vector<int> outcomes = {DoorWins(1) ? 1 : 0, DoorWins(2) ? 1 : 0, DoorWins(3) ? 1 : 0};
  long long bankerDelta = 0;
  for (int chair = 0; chair < kChairs; ++chair) {
    if (chair == banker_) {
      continue;
    }
    const long long result = TYG::ChairResult(stakes_, outcomes, chair);
    deltas[static_cast<std::size_t>(chair)] = result;
    bankerDelta -= result;
  }
  // With no banker the index would be -1, so the balance is then left out.
  if (TYG::IsChair(banker_)) {
    deltas[static_cast<std::size_t>(banker_)] = bankerDelta;
  }
  return deltas;
}

int TygGame::ProtocolPhase() const {
  switch (phase_) {
    case Phase::kIdle:
    case Phase::kFree:
      return 0;
    case Phase::kStart:
      return 1;
    case Phase::kBetting:
      return 2;
    case Phase::kDice:
      return 3;
    case Phase::kDealing:
      return 4;
    case Phase::kReveal:
      return 5;
    case Phase::kCompare:
      return 6;
    case Phase::kSettlement:
      return 7;
  }
  return 0;
}

long long TygGame::SecondsLeft(TableHost& host) const {
  // Rounds up, so that 1500 ms left reads as 2 seconds, and a phase already over reads as 0.
  return std::max(0LL, (phaseEndsMs_ - host.nowMs() + 999) / 1000);
}

// Arms the step that follows the current phase. Raising the serial disables any step armed before,
// so only the latest call counts and two chains of rounds cannot run side by side.
void TygGame::Next(TableHost& host, long long delayMs, void (TygGame::*step)(TableHost&, Table&)) {
  const long long serial = ++serial_;
  phaseEndsMs_ = host.nowMs() + delayMs;
  host.Later(delayMs, [this, serial, step](TableHost& later, Table& at) {
    if (serial == serial_) {
      (this->*step)(later, at);
    }
  });
}

void TygGame::OnSeated(TableHost& host, Table& table, int chair) {
  if (!TYG::IsChair(chair)) {
    return;
  }
  if (!IsRobot(table, chair)) {
    // A newcomer may take the chair of a robot that sat on a visible seat: the seat is free again.
    Stand(host, chair);
    // Sent after the seat is freed, so that the seats in it are already right for the newcomer.
    SendReconnect(host, table, chair);
    SendQueue(host, chair, false);
  }
  // Wakes a table whose rounds have stopped; Free goes idle again at once if no human is there.
  if (phase_ == Phase::kIdle) {
    Free(host, table);
  }
}

void TygGame::OnBegin(TableHost& host, Table& table) {
  // The framework's game is only the players' ready: the rounds run on their own timers, and a table that counts
  // as playing could not be left.
  host.EndGame({});
}

void TygGame::SendReconnect(TableHost& host, Table& table, int chair) const {
  plovex::MSG_TYG_RECONNECT state;
  state.phase = ProtocolPhase();
  state.secondsLeft = static_cast<int>(SecondsLeft(host));
  state.dice = dice_;
  // Before the deal there are no cards of this round to tell. The comparison relies on Phase
  // listing the phases in the order they are played.
  if (phase_ >= Phase::kDealing) {
    state.bankerCards = HandBytes(hands_[0]);
    state.door1Cards = HandBytes(hands_[1]);
    state.door2Cards = HandBytes(hands_[2]);
    state.door3Cards = HandBytes(hands_[3]);
  }
  state.bankerChair = banker_ < 0 ? TYG::kNoChair : banker_;
  int totals[kDoors] = {};
  for (int d = 0; d < kDoors; ++d) {
    for (int c = 0; c < kChairs; ++c) {
      totals[d] += stakes_[static_cast<std::size_t>(d)][static_cast<std::size_t>(c)];
    }
  }
  state.door1Total = totals[0];
  state.door2Total = totals[1];
  state.door3Total = totals[2];
  state.ownDoor1Stake = stakes_[0][static_cast<std::size_t>(chair)];
  state.ownDoor2Stake = stakes_[1][static_cast<std::size_t>(chair)];
  state.ownDoor3Stake = stakes_[2][static_cast<std::size_t>(chair)];
  state.ownChair = chair;
  std::string seats;
  // An empty seat is -1 and goes out as the byte 0xFF.
  for (int seat : seats_) {
    seats.push_back(static_cast<char>(seat));
  }
  state.seatChairs = seats;
  host.SendToChair(chair, state);
  (void)table;
}

// Sends the queue to one chair, the banker first when there is one. The open flag is true when the
// player asked for the list and false when it only comes along with the reconnect state.
void TygGame::SendQueue(TableHost& host, int toChair, bool open) const {
  plovex::MSG_TYG_ZhuangList list;
  std::string bytes;
  for (int chair : queue_) {
    bytes.push_back(static_cast<char>(chair));
  }
  list.queue = bytes;
  list.forChair = toChair;
  list.open = open;
  host.SendToChair(toChair, list);
}

void TygGame::SendQueueToAll(TableHost& host) const {
  plovex::MSG_TYG_ZhuangList list;
  std::string bytes;
  for (int chair : queue_) {
    bytes.push_back(static_cast<char>(chair));
  }
  list.queue = bytes;
  list.open = false;
  host.SendToAll(list);
}

void TygGame::ChooseBanker(TableHost& host, Table& table) {
  // The banker who stepped down, left or can no longer cover a round gives way to the next in the queue.
  const bool keep = TYG::IsChair(banker_) && table.At(banker_) != nullptr && !bankerStepsDown_ &&
                    host.GoldOf(banker_) >= BankerGoldNeeded(table) &&
                    !(IsRobot(table, banker_) && bankerRounds_ >= kRobotBankerRounds);
  // A banker who stays needs no notice, and the queue is left alone.
  if (keep) {
    return;
  }
  const int old = banker_;
  // The old banker must leave the front, or the lines below would pick the same chair again.
  if (!queue_.empty() && queue_.front() == old) {
    queue_.erase(queue_.begin());
  }
  // Gold may have changed and chairs emptied since these players applied, so the whole queue is
  // checked again before the front is taken.
  queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                              [&](int chair) {
                                return table.At(chair) == nullptr || host.GoldOf(chair) < BankerGoldNeeded(table);
                              }),
               queue_.end());
  banker_ = queue_.empty() ? -1 : queue_.front();
  bankerStepsDown_ = false;
  // Each new banker starts the count afresh; it limits how many rounds a robot may bank.
  bankerRounds_ = 0;
  // There is a withdrawal to tell only if somebody was banker before.
  if (TYG::IsChair(old) && old != banker_) {
    plovex::MSG_TYG_isBankerWin change;
    change.kind = kWithdrawn;
    change.chair = old;
    change.bankerChair = banker_ < 0 ? TYG::kNoChair : banker_;
    host.SendToAll(change);
  }
  SendQueueToAll(host);
  if (old != banker_) {
    // The banker is not counted among the players outside: the count changes with the banker.
    host.SendToAll(plovex::MSG_TYG_updateViewChair());
  }
}

// The banker stays in the queue while banking, so a size of 2 means that one chair already waits.
// At most one robot applies per call.
void TygGame::RobotsApply(TableHost& host, Table& table) {
  // A robot applies only when nobody waits behind the banker, so that a player who applies soon banks.
  if (queue_.size() >= 2) {
    return;
  }
  std::vector<int> candidates;
  for (int chair = 0; chair < kChairs; ++chair) {
    // Chairs already queued are left out, since Apply would refuse them.
    if (IsRobot(table, chair) && host.GoldOf(chair) >= BankerGoldNeeded(table) &&
        std::find(queue_.begin(), queue_.end(), chair) == queue_.end()) {
      candidates.push_back(chair);
    }
  }
  if (!candidates.empty()) {
    Apply(host, table, candidates[host.random()() % candidates.size()]);
  }
}

void TygGame::Free(TableHost& host, Table& table) {
  // No timer is armed here, so the rounds stop until OnSeated finds the table idle and starts them
  // again.
  if (table.HumanCount() == 0) {
    phase_ = Phase::kIdle;
    return;
  }
  phase_ = Phase::kFree;
  // The order matters: robots apply first so that an empty queue can still yield a banker, and sit
  // last so that the new banker is not picked for a visible seat.
  RobotsApply(host, table);
  ChooseBanker(host, table);
  RobotsSit(host, table);
  plovex::MSG_TYG_GAME_FREE free;
  free.freeSeconds = static_cast<int>(kFreeMs / 1000);
  free.bankerChair = banker_ < 0 ? TYG::kNoChair : banker_;
  host.SendToAll(free);
  // Without a banker no round can start, so the free time repeats until somebody qualifies.
  Next(host, kFreeMs, TYG::IsChair(banker_) ? &TygGame::Start : &TygGame::Free);
}

void TygGame::Start(TableHost& host, Table& table) {
  phase_ = Phase::kStart;
  // Stakes and hands of the last round are kept through the free time and cleared only here,
  // before any new bet.
  stakes_ = {};
  hands_ = {};
  plovex::MSG_TYG_GAME_STAR start;
  start.bankerChair = banker_;
  host.SendToAll(start);
  // The banker does not sit on a visible seat.
  Stand(host, banker_);
  // Runs in the same call: the start phase has no time of its own.
  OpenBets(host, table);
}

void TygGame::OpenBets(TableHost& host, Table& table) {
  phase_ = Phase::kBetting;
  plovex::MSG_TYG_GAME_BET bet;
  bet.bankerChair = banker_;
  host.SendToAll(bet);
  // Must stay directly before Next, because the robots' timers are armed with the serial that Next
  // is about to set.
  RobotBets(host, table);
  Next(host, kBetMs, &TygGame::Dice);
}

// Plans each robot's bets up front, between none and kRobotBetsAtMost, each at its own moment and
// on its own door.
void TygGame::RobotBets(TableHost& host, Table& table) {
  const long long serial = serial_ + 1;  // the phase's own serial, set by Next right after
  for (int chair = 0; chair < kChairs; ++chair) {
    if (!IsRobot(table, chair) || chair == banker_) {
      continue;
    }
    const int bets = static_cast<int>(host.random()() % (kRobotBetsAtMost + 1));
    for (int k = 0; k < bets; ++k) {
      const long long at = kRobotBetFromMs + static_cast<long long>(host.random()() % kRobotBetWindowMs);
      const int door = 1 + static_cast<int>(host.random()() % kDoors);
      const int chip = 1 + static_cast<int>(host.random()() % 3);
      host.Later(at, [this, serial, chair, door, chip](TableHost& later, Table& here) {
        // Everything is checked when the bet falls due, not when it was planned: the robot may
        // have given its chair to a player by then, and earlier bets may have used up the gold
        // that was left.
        if (serial == serial_ && phase_ == Phase::kBetting && IsRobot(here, chair) &&
            CheckBet(later, chair, door, chip) == 0) {
          PlaceBet(later, chair, door, chip);
        }
      });
    }
  }
}

// Returns 0 if the bet may stand, else the reason sent back to the player: 1 for too little gold
// of their own, 3 for no banker, 2 for a banker whose gold the bets would exceed.
int TygGame::CheckBet(TableHost& host, int chair, int door, int chip) const {
  const int value = TYG::ChipValue(chip);
  // Bets are not taken from the gold until the settlement, so earlier stakes must be added: with
  // 1000 gold and 900 staked, a chip worth 200 is refused.
  if (host.GoldOf(chair) < StakeOf(chair) + value) {
    return 1;
  }
  if (!TYG::IsChair(banker_)) {
    return 3;
  }
  // Counts the stakes of all chairs on all doors, so one player's bets reduce what the others may
  // still place.
  if (TotalStakes() + value > host.GoldOf(banker_)) {
    return 2;
  }
  (void)door;
  return 0;
}

// Does no checking of its own: the door must be 1 to 3 and CheckBet must have returned 0. The
// notice to all also serves as the bettor's confirmation.
void TygGame::PlaceBet(TableHost& host, int chair, int door, int chip) {
  stakes_[static_cast<std::size_t>(door - 1)][static_cast<std::size_t>(chair)] += TYG::ChipValue(chip);
  plovex::MSG_TYG_GAME_BETDOWN echo;
  echo.door = door;
  echo.chipId = chip;
  echo.chair = chair;
  host.SendToAll(echo);
}

void TygGame::Dice(TableHost& host, Table&) {
  phase_ = Phase::kDice;
  const int d1 = 1 + static_cast<int>(host.random()() % 6);
  const int d2 = 1 + static_cast<int>(host.random()() % 6);
  // Both dice in one number, the second in the upper four bits: a 3 and then a 5 give 0x53. It is
  // kept for players who reconnect later in the round.
  dice_ = (d2 << 4) | d1;
  plovex::MSG_TYG_GAME_TOUZI dice;
  dice.firstDie = d1;
  dice.secondDie = d2;
  host.SendToAll(dice);
  Next(host, kDiceMs, &TygGame::Deal);
}

void TygGame::Deal(TableHost& host, Table&) {
  phase_ = Phase::kDealing;
  std::array<TYG::Card, TYG::kDeckSize> deck = TYG::kDeck;
  // Shuffles a copy, so the constant deck stays as it is. The dice have no part in who gets which
  // cards.
  std::shuffle(deck.begin(), deck.end(), host.random());
  for (std::size_t hand = 0; hand < TYG::kHands; ++hand) {
    // Consecutive pairs: the banker gets cards 0 and 1, door 1 gets 2 and 3, and door 3 gets 6 and
    // 7.
    hands_[hand] = {deck[2 * hand], deck[2 * hand + 1]};
  }
  plovex::MSG_TYG_GAME_FAPAI deal;
  deal.bankerCards = HandBytes(hands_[0]);
  deal.door1Cards = HandBytes(hands_[1]);
  deal.door2Cards = HandBytes(hands_[2]);
  deal.door3Cards = HandBytes(hands_[3]);
  host.SendToAll(deal);
  Next(host, kDealMs, &TygGame::Reveal);
}

void TygGame::Reveal(TableHost& host, Table&) {
  phase_ = Phase::kReveal;
  plovex::MSG_TYG_GAME_CUOCARD reveal;
  reveal.bankerChair = banker_;
  host.SendToAll(reveal);
  Next(host, kRevealMs, &TygGame::Compare);
}

void TygGame::Compare(TableHost& host, Table&) {
  phase_ = Phase::kCompare;
  plovex::MSG_TYG_GAME_BIJIAOCARD compare;
  std::string won;
  for (int door = 1; door <= kDoors; ++door) {
    // One byte per door, 1 or 0. Settle works the results out again from the same hands, so hands_
    // must not change between the two phases.
    won.push_back(DoorWins(door) ? 1 : 0);
  }
  compare.doorWon = won;
  host.SendToAll(compare);
  Next(host, kCompareMs, &TygGame::Settle);
}

void TygGame::Settle(TableHost& host, Table& table) {
  phase_ = Phase::kSettlement;
  // Worked out once, before any gold moves, and used both for the notice and for the payments.
  const auto deltas = Settlement();
  // One byte for each chair, zeros included, so the length does not depend on who won.
  std::string moves(kChairs, '\0');
  std::string outcomes;
  for (int door = 1; door <= kDoors; ++door) {
    outcomes.push_back(DoorWins(door) ? 1 : 0);
  }
  for (int chair = 0; chair < kChairs; ++chair) {
    // Marks the winning players only; losers and the banker keep 0 even when their gold changes.
    if (chair != banker_ && deltas[static_cast<std::size_t>(chair)] > 0) {
      moves[static_cast<std::size_t>(chair)] = kPaidByBanker;
    }
  }
  plovex::MSG_TYG_GAME_END end;
  end.goldMoveByChair = moves;
  end.doorOutcomes = outcomes;
  host.SendToAll(end);
  // The gold moves at once, so that a table that closes in the meantime loses none of it.
  for (int chair = 0; chair < kChairs; ++chair) {
    if (deltas[static_cast<std::size_t>(chair)] != 0) {
      host.ChangeGold(chair, deltas[static_cast<std::size_t>(chair)]);
    }
  }
  // Takes a copy of the bytes, since the local string is gone when the timer fires. It does not
  // check the serial, so it is sent whatever phase runs by then.
  host.Later(kSettleFlightMs, [moves](TableHost& later, Table&) {
    plovex::MSG_TYG_UpDateGold gold;
    gold.goldMoveByChair = moves;
    later.SendToAll(gold);
  });
  // The trend keeps the last ten rounds, the newest at the right.
  for (std::size_t row = 0; row < TYG::kTrendRows; ++row) {
    // The rotation moves the oldest entry to the end, where the new type overwrites it: 4, 7, 9
    // becomes 7, 9, 4 and then 7, 9 and the new one.
    std::rotate(trend_[row].begin(), trend_[row].begin() + 1, trend_[row].end());
    const TYG::Hand& hand = hands_[row];
    trend_[row].back() = static_cast<std::uint16_t>(TYG::CombinationType(hand[0], hand[1]));
  }
  plovex::MSG_TYG_TongJiList trend;
  std::string types;
  for (const auto& row : trend_) {
    for (std::uint16_t type : row) {
      types.push_back(static_cast<char>(type));
    }
  }
  trend.types = types;
  host.SendToAll(trend);
  ++rounds_;
  // Read by ChooseBanker in the free phase that follows, where a robot that has banked long enough
  // gives way.
  ++bankerRounds_;
  Next(host, kEndMs, &TygGame::Free);
  (void)table;
}

// Puts a chair at the end of the queue. Nobody becomes banker here, even if the queue was empty:
// ChooseBanker takes the front in the next free phase.
void TygGame::Apply(TableHost& host, Table& table, int chair) {
  plovex::MSG_TYG_isBankerWin answer;
  answer.chair = chair;
  answer.bankerChair = banker_ < 0 ? TYG::kNoChair : banker_;
  // Refusing a chair that is already queued keeps each chair in the queue at most once, which
  // Withdraw and OnLeave rely on when they erase a single entry. Only the applicant hears of a
  // refusal.
  if (std::find(queue_.begin(), queue_.end(), chair) != queue_.end() || host.GoldOf(chair) < BankerGoldNeeded(table)) {
    answer.kind = kRefused;
    host.SendToChair(chair, answer);
    return;
  }
  queue_.push_back(chair);
  answer.kind = kApplied;
  host.SendToAll(answer);
  SendQueueToAll(host);
}

// Takes a waiting chair out of the queue at once, but lets a banker finish the round first. A
// chair that is not queued is ignored without a notice.
void TygGame::Withdraw(TableHost& host, Table& table, int chair) {
  if (chair == banker_) {
    // The banker steps down when the round is over.
    bankerStepsDown_ = true;
    // Between rounds there is nothing to finish, so the change is made now; in other phases the
    // flag waits for the next Free.
    if (phase_ == Phase::kFree || phase_ == Phase::kIdle) {
      ChooseBanker(host, table);
    }
    return;
  }
  const auto found = std::find(queue_.begin(), queue_.end(), chair);
  if (found == queue_.end()) {
    return;
  }
  queue_.erase(found);
  plovex::MSG_TYG_isBankerWin change;
  change.kind = kWithdrawn;
  change.chair = chair;
  change.bankerChair = banker_ < 0 ? TYG::kNoChair : banker_;
  host.SendToAll(change);
  SendQueueToAll(host);
}

// Frees the visible seat the chair sits on and tells the table; a chair without a seat causes no
// notice. The chair itself stays at the table.
void TygGame::Stand(TableHost& host, int chair) {
  for (int seat = 0; seat < kSeats; ++seat) {
    // An empty seat holds -1, so without the second test a call with no banker would match every
    // empty seat.
    if (seats_[static_cast<std::size_t>(seat)] == chair && TYG::IsChair(chair)) {
      seats_[static_cast<std::size_t>(seat)] = -1;
      plovex::MSG_TYG_ChairDate left;
      left.seat = seat;
      left.chair = chair;
      left.sits = false;
      host.SendToAll(left);
    }
  }
}

// Overwrites the seat without looking: callers make sure that it is empty and that the chair holds
// no other.
void TygGame::SitOn(TableHost& host, int seat, int chair) {
  seats_[static_cast<std::size_t>(seat)] = chair;
  plovex::MSG_TYG_ChairDate sat;
  sat.seat = seat;
  sat.chair = chair;
  sat.sits = true;
  host.SendToAll(sat);
}

// Tops up the robots on visible seats to kRobotSeatsAtMost. Those already seated count towards it,
// and seats held by players are left alone.
void TygGame::RobotsSit(TableHost& host, Table& table) {
  std::vector<int> free;
  int robots = 0;
  for (int seat = 0; seat < kSeats; ++seat) {
    const int sitting = seats_[static_cast<std::size_t>(seat)];
    if (sitting == -1) {
      free.push_back(seat);
    } else if (IsRobot(table, sitting)) {
      ++robots;
    }
  }
  std::vector<int> standing;
  for (int chair = 0; chair < kChairs; ++chair) {
    // Leaves out the banker, who has no visible seat, and robots that sit already, so that none
    // gets a second one.
    if (IsRobot(table, chair) && chair != banker_ && std::find(seats_.begin(), seats_.end(), chair) == seats_.end()) {
      standing.push_back(chair);
    }
  }
  while (robots < kRobotSeatsAtMost && !free.empty() && !standing.empty()) {
    const auto seat = free.begin() + static_cast<std::ptrdiff_t>(host.random()() % free.size());
    const auto robot = standing.begin() + static_cast<std::ptrdiff_t>(host.random()() % standing.size());
    // Done before the two erases, which make both iterators invalid.
    SitOn(host, *seat, *robot);
    free.erase(seat);
    standing.erase(robot);
    ++robots;
  }
}

// True means that the message was one of this game's, even if the request was ignored; false is
// for an unknown opcode or a sender without a valid chair.
bool TygGame::OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) {
  const char* bytes = static_cast<const char*>(body);
  if (!TYG::IsChair(chair)) {
    return false;
  }
  if (opcode == plovex::MSG_TYG_GAME_BETDOWN::kOpcode) {
    plovex::MSG_TYG_GAME_BETDOWN request;
    const bool decoded = trivem::Decode(request, bytes, length);
    const int door = request.door;
    const int chip = request.chipId;
    // A touch that ended off the doors, or a chip that is not one, is no bet.
    if (!decoded || phase_ != Phase::kBetting || chair == banker_ || door < 1 || door > kDoors ||
        TYG::ChipValue(chip) == 0) {
      return true;
    }
    // A refusal goes to the bettor alone with its reason, while an accepted bet is told to the
    // whole table by PlaceBet.
    if (const int refused = CheckBet(host, chair, door, chip); refused != 0) {
      plovex::MSG_TYG_GAME_BETDOWN answer;
      answer.door = door;
      answer.chipId = chip;
      answer.chair = chair;
      answer.result = refused;
      host.SendToChair(chair, answer);
      return true;
    }
    PlaceBet(host, chair, door, chip);
    return true;
  }
  if (opcode == plovex::MSG_TYG_userleave::kOpcode) {
    plovex::MSG_TYG_userleave answer;
    // The banker may not leave. Anyone else gives up their place in the queue first, so that a
    // chair about to empty does not come up as banker.
    answer.mayLeave = chair != banker_;
    if (answer.mayLeave) {
      Withdraw(host, table, chair);
    }
    host.SendToChair(chair, answer);
    return true;
  }
  if (opcode == plovex::MSG_TYG_UpDownChair::kOpcode) {
    plovex::MSG_TYG_UpDownChair request;
    if (!trivem::Decode(request, bytes, length)) {
      return true;
    }
    if (!request.sit) {
      Stand(host, chair);
      return true;
    }
    const int seat = request.seatOrChair;
    // A seat out of range, a taken seat or a request from the banker is dropped without an answer.
    if (seat < 0 || seat >= kSeats || seats_[static_cast<std::size_t>(seat)] != -1 || chair == banker_) {
      return true;
    }
    // Moving to another seat gives up the old one first, so that a chair holds one seat at most.
    Stand(host, chair);
    SitOn(host, seat, chair);
    return true;
  }
  if (opcode == plovex::MSG_TYG_VILLAGE::kOpcode) {
    plovex::MSG_TYG_VILLAGE request;
    if (trivem::Decode(request, bytes, length)) {
      if (request.apply) {
        Apply(host, table, chair);
      } else {
        Withdraw(host, table, chair);
      }
    }
    return true;
  }
  if (opcode == plovex::MSG_TYG_ZhuangList::kOpcode) {
    SendQueue(host, chair, true);
    return true;
  }
  if (opcode == plovex::MSG_TYG_TongJiList::kOpcode) {
    // The same bytes that Settle sends after each round, but for the asker alone and with the open
    // flag set.
    plovex::MSG_TYG_TongJiList trend;
    trend.open = true;
    std::string types;
    for (const auto& row : trend_) {
      for (std::uint16_t type : row) {
        types.push_back(static_cast<char>(type));
      }
    }
    trend.types = types;
    host.SendToChair(chair, trend);
    return true;
  }
  return false;
}

bool TygGame::KeepsChair(const Table&, int) const {
  // The rounds follow each other without a pause: a player who drops out comes back to the round that runs.
  return phase_ != Phase::kIdle;
}

// Clears what the leaving chair holds in the game, except its stakes, which stay for the
// settlement.
void TygGame::OnLeave(TableHost& host, Table& table, int chair) {
  if (!TYG::IsChair(chair)) {
    return;
  }
  Stand(host, chair);
  if (chair == banker_) {
    // The chair stays banker until the next ChooseBanker, so the running round still has one to
    // settle with. The flag also keeps whoever takes the chair meanwhile from carrying on as
    // banker.
    bankerStepsDown_ = true;
  } else {
    const auto found = std::find(queue_.begin(), queue_.end(), chair);
    if (found != queue_.end()) {
      queue_.erase(found);
      SendQueueToAll(host);
    }
  }
}

}  // namespace standin
