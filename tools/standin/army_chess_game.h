// Army chess at a stand-in table: layouts checked by the rules, robots that lay out and move legally, moves checked
// with the path search and fought out by the rules, time-outs, the no-contact warning, draw and give-up requests,
// the result for each receiver and the state a returning player is sent.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "games/army_chess/rules/game_logic.h"
#include "standin/table_game.h"

namespace standin {

class ArmyChessGame final : public TableGame {
 public:
  static constexpr int kChairs = 2;
  // Seconds for one move; a robot thinks this long.
  static constexpr int kMoveSeconds = 30;
  static constexpr long long kRobotMs = 1000;
  // From this many moves in a row without contact the mover is warned; the rules end the game past 24.
  static constexpr int kNeedFightWarning = 20;
  // End reasons of our own for a game given up and a draw agreed; the rules' own are 11-13 and 21-23.
  static constexpr int kReasonGiveUpWin = 14;
  static constexpr int kReasonGiveUpLoss = 24;
  static constexpr int kReasonDraw = 30;

  enum class Phase { kLayout, kPlaying };

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;
  void OnLeave(TableHost& host, Table& table, int chair) override;

  // What tests read: the board in server coordinates, whose turn it is, the layouts declared and the games played.
  Phase phase() const { return phase_; }
  const Kardombel::GameLogic& logic() const { return logic_; }
  int turn() const { return turn_; }
  const std::optional<Kardombel::Layout>& layout(int chair) const { return layouts_[chair]; }
  int games() const { return games_; }
  // Seconds left for the move of the chair to move.
  int SecondsLeft(TableHost& host) const;

 private:
  bool IsRobot(const Table& table, int chair) const;
  // A robot's layout is drawn when it is first needed.
  void LayOutRobots(TableHost& host, Table& table);
  void AcceptLayout(TableHost& host, Table& table, int chair, const Kardombel::Layout& layout);
  // The chair's layout as the receiver sees it: its own with ranks, another's hidden.
  void SendLayout(TableHost& host, int chair, int receiver);
  void StartTurn(TableHost& host, Table& table, int chair);
  void RobotMove(TableHost& host, Table& table, int chair);
  bool TryMove(TableHost& host, Table& table, int chair, const std::vector<Kardombel::SMALL_POINT>& path);
  void TimeOut(TableHost& host, Table& table, int chair);
  // Ends the game when the rules say it is over; true then.
  bool TestEnd(TableHost& host, Table& table, int mover);
  void Finish(TableHost& host, Table& table, std::array<Kardombel::GameLogic::GAME_RESULT, 2> result);
  void AnswerDraw(TableHost& host, Table& table, int asker, bool agree);

  Phase phase_ = Phase::kLayout;
  Kardombel::GameLogic logic_;
  std::array<std::optional<Kardombel::Layout>, kChairs> layouts_{};
  int turn_ = -1;
  long long turnStartMs_ = 0;
  int games_ = 0;
  // The chair whose draw request waits for an answer, or -1; a robot refuses the first request of a game.
  int drawAsker_ = -1;
  int drawRequests_ = 0;
  // Raised at each turn, so that a timer armed for an earlier one does nothing.
  long long serial_ = 0;
};

}  // namespace standin
