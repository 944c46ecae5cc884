// Run-fast at a stand-in table: a seeded deal of the 48-card deck, the first hand led by the three of spades, turns
// checked with the game's rules (who can beat must play), robots that play legally, bombs paid at once, the server's
// 15 s clock with auto-play, the result and the state a returning player is sent.
#pragma once

#include <array>

#include "games/run_fast/rules/card.h"
#include "standin/shedding_turns.h"
#include "standin/table_game.h"

namespace standin {

class RunFastGame final : public TableGame {
 public:
  static constexpr int kChairs = 3;
  // How long the server waits for a player before it plays for them, how long a robot thinks, and how long the
  // client's deal runs before anyone must play.
  static constexpr long long kTurnMs = SheddingTurns::kTurnMs;
  static constexpr long long kRobotMs = SheddingTurns::kRobotMs;
  static constexpr long long kDealMs = 1000;
  // A bomb's payment: each other chair pays the bomber this many times the base.
  static constexpr int kBombStakes = 2;
  // The status byte of a chair that played; a shut-out chair (no card played) gets kShutOut.
  static constexpr int kPlayed = 4;
  static constexpr int kShutOut = 1;

  enum class Phase { kIdle, kDealt, kPlaying };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;

  // What tests read.
  Phase phase() const { return phase_; }
  const PaoDeKuai::Cards& hand(int chair) const { return hands_[chair]; }
  int starter() const { return starter_; }
  int turn() const { return turn_; }
  bool freeLead() const { return freeLead_; }
  bool firstHand() const { return firstHand_; }
  const PaoDeKuai::Cards& lastPlay() const { return lastPlay_; }
  int lastPlayChair() const { return lastChair_; }
  bool autoPlay(int chair) const { return turns_.autoPlay(chair); }
  int deals() const { return deals_; }

  // A legal play of `hand`: on a free lead its lowest rank's cards (with the three of spades on the opening), else
  // the first answer of the hint search, else a pass (empty), since a player who can beat must play.
  static PaoDeKuai::Cards ChoosePlay(const PaoDeKuai::Cards& hand, const PaoDeKuai::Cards& play, bool freeLead);
  // Whether the chair may make the play now: a valid type for its hand, the opening rule, and beating the last play.
  bool Allowed(int chair, const PaoDeKuai::Cards& cards) const;

 private:
  void Deal(TableHost& host, Table& table);
  void Start(TableHost& host, Table& table);
  bool Play(TableHost& host, Table& table, int chair, const PaoDeKuai::Cards& cards);
  void PayBomb(TableHost& host, Table& table, int bomber);
  void Finish(TableHost& host, Table& table, int winner);
  // Arms the clock of the chair whose turn it is: a robot or an auto-played chair acts soon, a player in 15 s.
  void ArmTurn(TableHost& host, Table& table);

  Phase phase_ = Phase::kIdle;
  std::array<PaoDeKuai::Cards, kChairs> hands_;
  std::array<int, kChairs> plays_{};
  int deals_ = 0;
  int starter_ = 0;
  int lastWinner_ = -1;
  bool firstHand_ = true;
  bool started_ = false;
  int turn_ = -1;
  bool freeLead_ = false;
  PaoDeKuai::Cards lastPlay_;
  int lastChair_ = -1;
  SheddingTurns turns_;
};

}  // namespace standin
