// The banker game at a stand-in table: thirty chairs, one banker from a queue, three doors to bet on. A round runs
// on timers alone: free time, the start, fifteen seconds of bets, the dice, a seeded deal of the 32 cards, the
// reveal, the compare by the game's combinations (the smaller type wins, ties to the banker) and the settlement at
// 1:1, where gold changes. Robots bet within their gold and the banker's, apply to bank and step down.
#pragma once

#include <array>
#include <vector>

#include "games/tyg/rules/card_logic.h"
#include "games/tyg/rules/round.h"
#include "standin/table_game.h"

namespace standin {

class TygGame final : public TableGame {
 public:
  static constexpr int kChairs = TYG::kChairs;
  static constexpr long long kFreeMs = 5000;
  static constexpr long long kBetMs = 15000;
  static constexpr long long kDiceMs = 3000;
  static constexpr long long kDealMs = 3000;
  static constexpr long long kRevealMs = 4000;
  static constexpr long long kCompareMs = 2000;
  static constexpr long long kEndMs = 3000;
  // The client's settlement: the door chips fly to the banker in 1.2 s and the banker's chips land on the paid
  // players 2.2 s after the end; the gold update, which clears the board, waits for them.
  static constexpr long long kSettleFlightMs = 2300;
  // The gold a banker needs, in base golds.
  static constexpr int kBankerBaseGolds = 100;
  // A robot banker steps down after this many rounds.
  static constexpr int kRobotBankerRounds = 2;
  static constexpr int kRobotBetsAtMost = 3;
  // Robots take visible seats up to this many, leaving the others free for the players.
  static constexpr int kRobotSeatsAtMost = 3;

  enum class Phase { kIdle, kFree, kStart, kBetting, kDice, kDealing, kReveal, kCompare, kSettlement };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;
  // A player whose link drops keeps the chair while the rounds run, and comes back to the round.
  bool KeepsChair(const Table& table, int chair) const override;

  // What tests read.
  Phase phase() const { return phase_; }
  int banker() const { return banker_; }
  const std::vector<int>& queue() const { return queue_; }
  const TYG::Stakes& stakes() const { return stakes_; }
  const std::array<TYG::Hand, TYG::kHands>& hands() const { return hands_; }
  int dice() const { return dice_; }
  const TYG::TrendTable& trend() const { return trend_; }
  const std::array<int, TYG::kSeats>& seats() const { return seats_; }
  int rounds() const { return rounds_; }
  // Whether the door beat the banker in the round's deal.
  bool DoorWins(int door) const;
  // The gold each chair gains or loses in this round's settlement; the banker's is minus the sum of the others.
  std::array<long long, kChairs> Settlement() const;
  long long TotalStakes() const;
  // The phase as the round's records number it (0 free to 7 settlement).
  int ProtocolPhase() const;

 private:
  void Free(TableHost& host, Table& table);
  void Start(TableHost& host, Table& table);
  void OpenBets(TableHost& host, Table& table);
  void Dice(TableHost& host, Table& table);
  void Deal(TableHost& host, Table& table);
  void Reveal(TableHost& host, Table& table);
  void Compare(TableHost& host, Table& table);
  void Settle(TableHost& host, Table& table);
  // Runs the step after the delay, unless another phase has begun by then.
  void Next(TableHost& host, long long delayMs, void (TygGame::*step)(TableHost&, Table&));
  // 0 when the bet is accepted, else the refusal's result.
  int CheckBet(TableHost& host, int chair, int door, int chip) const;
  void PlaceBet(TableHost& host, int chair, int door, int chip);
  void RobotBets(TableHost& host, Table& table);
  void RobotsApply(TableHost& host, Table& table);
  void Apply(TableHost& host, Table& table, int chair);
  void Withdraw(TableHost& host, Table& table, int chair);
  void ChooseBanker(TableHost& host, Table& table);
  void SendQueue(TableHost& host, int toChair, bool open) const;
  void SendQueueToAll(TableHost& host) const;
  void SendReconnect(TableHost& host, Table& table, int chair) const;
  void Stand(TableHost& host, int chair);
  // Robots take free visible seats, at random, until kRobotSeatsAtMost of them sit.
  void RobotsSit(TableHost& host, Table& table);
  void SitOn(TableHost& host, int seat, int chair);
  long long SecondsLeft(TableHost& host) const;
  bool IsRobot(const Table& table, int chair) const;
  long long BankerGoldNeeded(const Table& table) const;
  int StakeOf(int chair) const;

  Phase phase_ = Phase::kIdle;
  int banker_ = -1;
  std::vector<int> queue_;  // the banker first, then who waits
  bool bankerStepsDown_ = false;
  int bankerRounds_ = 0;
  TYG::Stakes stakes_{};
  std::array<TYG::Hand, TYG::kHands> hands_{};
  int dice_ = 0;
  TYG::TrendTable trend_{};
  std::array<int, TYG::kSeats> seats_ = {-1, -1, -1, -1, -1, -1, -1};
  int rounds_ = 0;
  long long phaseEndsMs_ = 0;
  long long serial_ = 0;
};

}  // namespace standin
