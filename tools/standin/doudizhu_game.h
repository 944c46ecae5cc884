// Dou Di Zhu at a stand-in table: a seeded deal, calling and grabbing the landlord, turns checked with the game's
// rules, robots that play legally, the server's 15 s clock with auto-play, missions, the result and the state a
// returning player is sent.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/doudizhu/rules/card.h"
#include "standin/shedding_turns.h"
#include "standin/table_game.h"

namespace standin {

class DoudizhuGame final : public TableGame {
 public:
  static constexpr int kChairs = 3;
  static constexpr int kHandCards = 17;
  // How long the server waits for a player before it plays for them, and how long a robot thinks.
  static constexpr long long kTurnMs = SheddingTurns::kTurnMs;
  static constexpr long long kRobotMs = SheddingTurns::kRobotMs;

  enum class Phase { kIdle, kCalling, kPlaying };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;

  // What tests read.
  Phase phase() const { return phase_; }
  const DDZ::Cards& hand(int chair) const { return hands_[chair]; }
  const DDZ::Cards& bottom() const { return bottom_; }
  int landlord() const { return landlord_; }
  int turn() const { return turn_; }
  bool freeLead() const { return freeLead_; }
  const DDZ::Cards& lastPlay() const { return lastPlay_; }
  int lastPlayChair() const { return lastChair_; }
  int multiple() const { return multiple_; }
  bool autoPlay(int chair) const { return turns_.autoPlay(chair); }
  int deals() const { return deals_; }

  // Whether some play of `hand` beats `play` under the game's comparison: every set of the play's size is tried,
  // then the bombs and the rocket.
  static bool CanBeat(const DDZ::Cards& hand, const DDZ::Cards& play);
  // A legal play for a robot or for a player the server plays for: the lowest group on a free lead, else the first
  // play that beats, else a pass (empty).
  static DDZ::Cards ChoosePlay(const DDZ::Cards& hand, const DDZ::Cards& play, bool freeLead);
  // The badge of the bottom cards, 1 to 7, or 0 for none.
  static int BottomType(const DDZ::Cards& bottom);

 private:
  void Deal(TableHost& host, Table& table);
  void OfferCall(TableHost& host, Table& table, int chair, int kind);
  void Answer(TableHost& host, Table& table, int chair, bool accept);
  void StartPlay(TableHost& host, Table& table);
  bool Play(TableHost& host, Table& table, int chair, const DDZ::Cards& cards);
  void Finish(TableHost& host, Table& table, int winner);
  // Arms the clock of the chair whose turn it is: a robot or an auto-played chair acts soon, a player in 15 s.
  void ArmTurn(TableHost& host, Table& table);
  void ActFor(TableHost& host, Table& table, int chair);
  void CheckMission(TableHost& host, int playType, const DDZ::Cards& cards, bool winning);

  Phase phase_ = Phase::kIdle;
  std::array<DDZ::Cards, kChairs> hands_;
  DDZ::Cards bottom_;
  std::array<int, kChairs> plays_{};
  int deals_ = 0;
  int firstCaller_ = 0;
  // Calling: the kind now offered, the chairs still to be asked in order, the landlord so far.
  int offeredKind_ = 0;
  std::vector<int> toAsk_;
  int candidate_ = -1;
  int landlord_ = -1;
  int multiple_ = 1;
  int turn_ = -1;
  bool freeLead_ = false;
  int passes_ = 0;
  DDZ::Cards lastPlay_;
  int lastChair_ = -1;
  int missionType_ = 0;
  int missionMultiple_ = 0;
  int missionValue_ = 0;
  int missionState_ = 0;
  SheddingTurns turns_;
};

}  // namespace standin
