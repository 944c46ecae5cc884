// Pin San Zhang at a stand-in table: the ante and a seeded deal of three cards to every seated chair, turns of
// betting with the blind and open amounts checked, looking, folding in and out of turn, automatic calling, the
// comparison of two hands with the end of its animation awaited, the forced comparisons after the last round, the
// settlement, and the state a returning player or a watcher is sent. Robots play legally.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "standin/table_game.h"

namespace standin {

class PinSanZhangGame final : public TableGame {
 public:
  static constexpr int kChairs = 5;
  static constexpr int kMaxRounds = 15;
  // The client deals for about 2.5 s; the first turn comes after it.
  static constexpr long long kFirstTurnMs = 3500;
  static constexpr long long kRobotMs = 900;
  static constexpr long long kRobotSpreadMs = 1200;
  // A person who does not act in time folds; the client's ring runs 12 s.
  static constexpr long long kTurnMs = 15000;
  // The longest the comparison's animation is awaited.
  static constexpr long long kCompareMs = 8000;

  enum class Phase { kIdle, kDealt, kBetting, kComparing };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;
  bool KeepsChair(const Table& table, int chair) const override;

  // How two hands compare: above 0 when the first is stronger, 0 when they are equal.
  static int Compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b);
  // A hand in the order it is sent: from the king down, the ace last.
  static std::vector<std::uint8_t> SentOrder(std::vector<std::uint8_t> cards);

  // What tests read.
  Phase phase() const { return phase_; }
  const std::vector<std::uint8_t>& hand(int chair) const { return hands_[chair]; }
  bool playing(int chair) const { return playing_[chair]; }
  bool inHand(int chair) const { return playing_[chair] && !folded_[chair] && !lost_[chair]; }
  bool looked(int chair) const { return looked_[chair]; }
  int turn() const { return turn_; }
  int round() const { return round_; }
  int total() const { return total_; }
  int lastBet() const { return last_; }
  bool lastLooked() const { return lastLooked_; }
  int chips(int chair) const { return chips_[chair]; }
  int deals() const { return deals_; }
  int banker() const { return banker_; }
  const std::array<int, kChairs>& lastDeltas() const { return deltas_; }
  // The amount a call costs the chair now.
  int CallCost(int chair) const;

 private:
  void Deal(TableHost& host, Table& table);
  void StartTurn(TableHost& host, Table& table, int chair);
  void Act(TableHost& host, Table& table, int chair, int action, int amount);
  void Fold(TableHost& host, Table& table, int chair, bool inTurn);
  void AskCompare(TableHost& host, Table& table, int chair, int amount);
  void RunCompare(TableHost& host, Table& table, int asker, int other);
  void CompareEnded(TableHost& host, Table& table);
  void RobotTurn(TableHost& host, Table& table, int chair);
  void NextTurn(TableHost& host, Table& table, int from);
  void Pay(TableHost& host, int chair, int amount);
  void Settle(TableHost& host, Table& table);
  int NextInHand(int chair) const;
  int InHandCount() const;
  bool LegalRaise(int chair, int amount) const;
  // The chair's view of the SELECTACT record.
  void SendTurn(TableHost& host, int chair);
  template <class Record>
  void Fill(Record& record, int forChair) const;

  Phase phase_ = Phase::kIdle;
  std::array<std::vector<std::uint8_t>, kChairs> hands_;
  std::array<bool, kChairs> playing_{};
  std::array<bool, kChairs> folded_{};
  std::array<bool, kChairs> lost_{};
  std::array<bool, kChairs> looked_{};
  std::array<bool, kChairs> auto_{};
  std::array<int, kChairs> chips_{};
  std::array<int, kChairs> deltas_{};
  // Who still owes an end-of-comparison notice.
  std::array<bool, kChairs> awaitingEnd_{};
  int unit_ = 0;
  int banker_ = -1;
  int winner_ = -1;
  int turn_ = -1;
  int firstBettor_ = -1;
  int round_ = 0;
  int total_ = 0;
  int last_ = 0;
  bool lastLooked_ = false;
  int deals_ = 0;
  int compareValue_ = 0;
  int comparer_ = -1;
  int compareAmount_ = 0;
  int asker_ = -1;
  int loser_ = -1;
  long long turnStartMs_ = 0;
  // Raised at each turn, so that a timer armed for an earlier one does nothing.
  long long serial_ = 0;
};

}  // namespace standin
