// NiuNiu at a stand-in table: a seeded deal of five cards to every seated chair, the grab for the banker, the bets,
// the declarations checked with the game's rules, the settlement against the banker and the state a returning player
// or a watcher is sent. Robots and chairs whose time ran out play legally.
#pragma once

#include <array>
#include <vector>

#include "games/niuniu/rules/niu_hand.h"
#include "standin/table_game.h"

namespace standin {

class NiuniuGame final : public TableGame {
 public:
  static constexpr int kChairs = 5;
  // When the client opens the grab bar after the deal: 1.15 s plus 0.5 s a player.
  static constexpr long long kGrabOpensMs = 1150;
  static constexpr long long kGrabOpensPerPlayerMs = 500;
  // How long the server waits for a player's grab, bet and declaration.
  static constexpr long long kGrabMs = 8000;
  static constexpr long long kBetMs = 10000;
  static constexpr long long kShowMs = 10000;
  // The longest roulette and its fade, which the bets wait for.
  static constexpr long long kRouletteMs = 2900;
  // How long a robot thinks, at least, and the spread above that.
  static constexpr long long kRobotMs = 900;
  static constexpr long long kRobotSpreadMs = 1200;
  static constexpr long long kEndMs = 600;

  enum class Phase { kIdle, kGrabbing, kBetting, kDeclaring };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;

  // What tests read.
  Phase phase() const { return phase_; }
  const NN::Cards& hand(int chair) const { return hands_[chair]; }
  bool playing(int chair) const { return playing_[chair]; }
  bool grabbed(int chair) const { return grabbed_[chair]; }
  int grabMultiple(int chair) const { return multiples_[chair]; }
  bool hasBet(int chair) const { return hasBet_[chair]; }
  int bet(int chair) const { return bets_[chair]; }
  bool shown(int chair) const { return shown_[chair]; }
  int banker() const { return banker_; }
  int deals() const { return deals_; }
  bool lastRoulette() const { return roulette_; }
  const std::array<int, kChairs>& lastDeltas() const { return deltas_; }

  // The payout multiple of a winning hand type.
  static int TypeMultiple(int handType);
  // Whether a declaration request of the chair's hand is one the rules allow.
  static bool IsLegalDeclaration(const NN::Cards& hand, int type, const NN::Cards& cards);

 private:
  void Deal(TableHost& host, Table& table);
  void Grab(TableHost& host, Table& table, int chair, int multiple);
  void NameBanker(TableHost& host, Table& table);
  void Bet(TableHost& host, Table& table, int chair, int amount);
  void StartDeclaring(TableHost& host, Table& table);
  void Show(TableHost& host, Table& table, int chair);
  void Settle(TableHost& host, Table& table);
  // After the delay, acts for every chair of the phase that has not acted yet: robots sooner, players at the limit.
  void ArmPhase(TableHost& host, Table& table, long long openAfterMs, long long limitMs);
  void ActFor(TableHost& host, Table& table, int chair);
  bool IsRobot(const Table& table, int chair) const;
  bool Owes(int chair) const;

  Phase phase_ = Phase::kIdle;
  std::array<NN::Cards, kChairs> hands_;
  std::array<bool, kChairs> playing_{};
  std::array<bool, kChairs> grabbed_{};
  std::array<int, kChairs> multiples_{};
  std::array<bool, kChairs> hasBet_{};
  std::array<int, kChairs> bets_{};
  std::array<bool, kChairs> shown_{};
  std::array<int, kChairs> deltas_{};
  int banker_ = -1;
  bool roulette_ = false;
  int deals_ = 0;
  // Raised at each phase, so that a timer armed for an earlier phase does nothing.
  long long phaseSerial_ = 0;
};

}  // namespace standin
