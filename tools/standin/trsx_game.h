// TRSX at a stand-in table: a banker in turn and a seeded deal of six cards to every seated chair, the arrangements
// checked with the game's rules, the three groups revealed and scored against the banker, the settlement, and the
// state a returning player or a watcher is sent. Robots, and players whose time ran out, arrange by the hint.
#pragma once

#include <array>
#include <vector>

#include "games/trsx/rules/three_card.h"
#include "standin/table_game.h"

namespace standin {

class TrsxGame final : public TableGame {
 public:
  static constexpr int kChairs = 5;
  // When the client has its cards up after the deal: 1.15 s plus 0.6 s a player, and a little to spare.
  static constexpr long long kArrangeOpensMs = 1550;
  static constexpr long long kArrangeOpensPerPlayerMs = 600;
  // The client sends by itself at 20 s; the server waits a little longer for it.
  static constexpr long long kArrangeMs = 25000;
  // The client's own countdown, which a returning player is sent what is left of.
  static constexpr long long kClientArrangeMs = 20000;
  static constexpr long long kRobotMs = 1500;
  static constexpr long long kRobotSpreadMs = 2500;
  // The reveal: a group every 1.4 s, its stage scores 0.7 s after it, the settlement 1 s after the last.
  static constexpr long long kGroupMs = 1400;
  static constexpr long long kStageScoreMs = 700;
  static constexpr long long kEndMs = 1000;

  enum class Phase { kIdle, kDealt, kArranging, kShowing };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;

  // What tests read.
  Phase phase() const { return phase_; }
  const TRSX::Cards& hand(int chair) const { return hands_[chair]; }
  // The six cards in slot order once the chair has arranged; empty before.
  const TRSX::Cards& arranged(int chair) const { return arranged_[chair]; }
  bool playing(int chair) const { return playing_[chair]; }
  int banker() const { return banker_; }
  int deals() const { return deals_; }
  int shownGroups() const { return shownGroups_; }
  int stageScore(int chair, int stage) const { return stageScores_[chair][stage - 1]; }
  const std::array<int, kChairs>& lastDeltas() const { return deltas_; }

  // Whether a request's six cards in slot order and type are the chair's hand, arranged, and named right.
  static bool IsLegalArrangement(const TRSX::Cards& dealt, const TRSX::Cards& slots, int type);
  // The points of each group of a player against the banker's, in the same slot order: +g won, -g lost, 0 even.
  static std::array<int, 3> StageScores(const TRSX::Cards& player, const TRSX::Cards& banker);

 private:
  void Deal(TableHost& host, Table& table);
  void OpenArranging(TableHost& host, Table& table);
  void Arrange(TableHost& host, Table& table, int chair, const TRSX::Cards& slots);
  void RevealGroup(TableHost& host, Table& table, int group);
  void Settle(TableHost& host, Table& table);
  bool Owes(int chair) const { return playing_[chair] && arranged_[chair].empty(); }

  Phase phase_ = Phase::kIdle;
  std::array<TRSX::Cards, kChairs> hands_;
  std::array<TRSX::Cards, kChairs> arranged_;
  std::array<bool, kChairs> playing_{};
  std::array<std::array<int, 3>, kChairs> stageScores_{};
  std::array<int, kChairs> deltas_{};
  int banker_ = -1;
  int deals_ = 0;
  int shownGroups_ = 0;
  long long arrangeEndsMs_ = 0;
  // Raised at each phase, so that a timer armed for an earlier one does nothing.
  long long phaseSerial_ = 0;
};

}  // namespace standin
