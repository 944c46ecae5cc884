// Chinese chess at a stand-in table: the board from the host's choice, the colour choice, moves checked with the
// game's rules, robots that move legally, undo, draw and resign requests, the game and step clocks, the result and
// the state a returning player is sent.
#pragma once

#include <array>
#include <vector>

#include "games/xiangqi/rules/board.h"
#include "standin/table_game.h"

namespace standin {

class XiangqiGame final : public TableGame {
 public:
  static constexpr int kChairs = 2;
  // Each side's game clock; a move must come within the step, shorter once the game clock has run out.
  static constexpr int kGameClockSeconds = 1200;
  static constexpr int kStepSeconds = 60;
  static constexpr int kLateStepSeconds = 30;
  static constexpr int kChooseSeconds = 30;
  // An unanswered request is refused after this long; a robot thinks this long.
  static constexpr long long kAnswerMs = 9000;
  static constexpr long long kRobotMs = 1000;

  enum class Phase { kIdle, kChoosing, kPlaying };
  // Table matching: 0 the normal game, 1 host a puzzle, 2 challenge a hosted one.
  static constexpr int kMatchChallenge = 2;
  static constexpr unsigned kNoPuzzleWaiting = 0x82340010;

  // The refusal of a matching request, or 0. A challenge finds no host waiting: robots take up every hosted
  // puzzle at once.
  static unsigned MatchingRefusal(int mode) { return mode == kMatchChallenge ? kNoPuzzleWaiting : 0; }

  void OnSeated(TableHost& host, Table& table, int chair) override;
  void OnBegin(TableHost& host, Table& table) override;
  bool OnMessage(TableHost& host, Table& table, int chair, unsigned opcode, const void* body, int length) override;

  // What tests read: the board with red at the bottom, whose turn it is, which chair is red.
  Phase phase() const { return phase_; }
  const CCHESS::Board& board() const { return board_; }
  int turn() const { return turn_; }
  int redChair() const { return redChair_; }
  int boardIndex() const { return boardIndex_; }
  int games() const { return games_; }
  int clockLeft(int chair) const { return clockLeft_[chair]; }
  // The stone id that the chair's own view gives the stone on the cell (red-bottom coordinates), or -1.
  int ViewIdAt(int chair, int x, int y) const;

 private:
  struct Stone {
    int type = 0;
    bool red = false;
    int x = 0;  // red-bottom coordinates, kept at the last cell once captured
    int y = 0;
    int redViewId = 0;  // the black view numbers it count - 1 - this
    bool dead = false;
  };
  // One move as the undo list tells it, in red-bottom coordinates.
  struct Played {
    int mover = 0;
    int stone = 0;      // index into stones_
    int captured = -1;  // index into stones_, or -1
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };

  bool IsRobot(const Table& table, int chair) const;
  bool IsRed(int chair) const { return chair == redChair_; }
  int ViewId(int chair, const Stone& stone) const;
  void LoadBoard(int index);
  // Tells both chairs that the colours are to be chosen, once the host's board is known.
  void OfferColours(TableHost& host, Table& table);
  void Choose(TableHost& host, Table& table, bool chooserRed);
  void Ask(TableHost& host, Table& table, int chair, int kind);
  bool TryMove(TableHost& host, Table& table, int chair, int stoneId, int x, int y);
  void Finish(TableHost& host, Table& table, int winner);
  void UndoFor(TableHost& host, Table& table, int asker, bool agree);
  void AnswerPeace(TableHost& host, Table& table, int answerer, bool agree);
  void StartTurn(TableHost& host, Table& table, int chair);
  void ChargeClock(TableHost& host);
  int StepSeconds(int chair) const;
  // The position from the chair's own side: its stones at the bottom.
  CCHESS::Board ViewBoard(int chair) const;

  Phase phase_ = Phase::kIdle;
  int boardIndex_ = 0;
  int nextBoardIndex_ = 0;
  CCHESS::Board board_{};
  std::vector<Stone> stones_;
  std::vector<Played> played_;
  int redChair_ = 0;
  int turn_ = -1;
  int games_ = 0;
  int openingToggle_ = 0;
  std::array<int, kChairs> clockLeft_{};
  long long turnStartMs_ = 0;
  // The chair whose request waits for an answer, and what it asked (a CCHESS::RequestKind), or -1.
  int asker_ = -1;
  int askedKind_ = 0;
  // Raised at each turn and request, so that a timer armed for an earlier one does nothing.
  long long serial_ = 0;
  long long requestSerial_ = 0;
  bool waitingForBoard_ = false;
};

}  // namespace standin
