// Texas hold'em at a stand-in table: the game's own seats and buy-ins, a seeded deal with the blinds, betting
// rounds with the minimum raise, side pots, the best five of seven at the showdown and split pots, robots that bet
// legally, the server's 12 s clock and the snapshot a newcomer is sent. Messages are packed structures.
#pragma once

#include <array>
#include <vector>

#include "games/holdem/messages.h"
#include "standin/table_game.h"

namespace standin {

class HoldemGame final : public TableGame {
 public:
  static constexpr long long kTurnMs = 12000;
  static constexpr long long kRobotMs = 600;
  static constexpr long long kPotsToDealMs = 2000;
  static constexpr long long kDealToTurnMs = 3200;
  static constexpr long long kReadyWaitMs = 9000;
  static constexpr long long kCountdownMs = 3000;

  struct Seat {
    unsigned userId = 0;
    bool robot = false;
    int chair = -1;
    int chips = 0;
    bool inHand = false;
    bool folded = false;
    bool allIn = false;
    bool acted = false;
    int roundBet = 0;
    int committed = 0;  // put in during the whole hand
    int lastAction = 0;
    Holdem::HoleCards cards{};
  };

  struct Pot {
    int amount = 0;
    std::vector<int> seats;
  };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;
  // A player in a running hand keeps his seat when his link drops: the hand plays on and the snapshot brings him back.
  bool KeepsChair(const Table& table, int chair) const override;

  // The pots of a hand from what each seat put in: one level per all-in amount, each shared by the seats still in
  // that reached it.
  static std::vector<Pot> BuildPots(const std::array<Seat, Holdem::kSeats>& seats);

  // What tests read.
  const std::array<Seat, Holdem::kSeats>& seats() const { return seats_; }
  int stage() const { return stage_; }
  int acting() const { return acting_; }
  int hands() const { return hands_; }
  int dealer() const { return dealer_; }
  int bigBlind() const { return bigBlind_; }
  int TotalChips() const;

 private:
  void Setup(const Table& table);
  void SeatRobots(TableHost& host, const Table& table);
  void SendTo(TableHost& host, const Table& table, int chair, const Holdem::Bytes& body);
  void SendAll(TableHost& host, const Table& table, const Holdem::Bytes& body);
  Holdem::Snapshot SnapshotFor(unsigned userId) const;
  int SeatOf(unsigned userId) const;
  int NextSeat(int from, bool (*wanted)(const Seat&)) const;

  void Sit(TableHost& host, Table& table, int chair, int seat);
  void Buy(TableHost& host, Table& table, int chair, int amount);
  void Stand(TableHost& host, Table& table, int seat);
  void Ready(TableHost& host, Table& table, int stage);
  void MaybeStart(TableHost& host, Table& table);
  void NextHand(TableHost& host, Table& table);
  void StartHand(TableHost& host, Table& table);
  void BeginBetting(TableHost& host, Table& table);
  void AskTurn(TableHost& host, Table& table, int seat);
  void RobotAct(TableHost& host, Table& table, int seat);
  bool Act(TableHost& host, Table& table, int seat, int code, int amount);
  void AfterAction(TableHost& host, Table& table);
  void EndStreet(TableHost& host, Table& table);
  void DealNext(TableHost& host, Table& table);
  void Showdown(TableHost& host, Table& table);
  void Finish(TableHost& host, Table& table, bool byFolds, const std::vector<std::vector<std::pair<int, int>>>& paid);
  void Deal(TableHost& host, Table& table, int stage, int count);

  bool setUp_ = false;
  std::array<Seat, Holdem::kSeats> seats_{};
  std::vector<Holdem::Card> deck_;
  std::array<Holdem::Card, Holdem::kCommunityCards> board_{};
  int boardCount_ = 0;
  int stage_ = Holdem::kNoHand;
  bool running_ = false;
  bool waitingDealt_ = false;
  bool waitingPaid_ = false;
  bool waitingNext_ = false;
  int hands_ = 0;
  int dealer_ = -1;
  int smallSeat_ = -1;
  int bigSeat_ = -1;
  int acting_ = -1;
  int highest_ = 0;
  int minRaise_ = 0;
  int smallBlind_ = 0;
  int bigBlind_ = 0;
  int minTakeIn_ = 0;
  int maxTakeIn_ = 0;
  std::vector<Pot> pots_;
  // Raised at each turn and each hand, so that a clock armed earlier does nothing.
  long long serial_ = 0;
};

}  // namespace standin
