// The army chess rules: the piece store of one board, the coordinate conversions, the layout check and the random
// layout, the path search of a move, and the server's rules of moves, fights and the end of a game.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "games/army_chess/rules/board_tables.h"
#include "games/army_chess/rules/chess.h"

namespace Kardombel {

// The source of random numbers for a random layout: any non-negative value.
using RandomDraw = std::function<long()>;

class GameLogic {
 public:
  // Two full layouts.
  static constexpr int kPoolSize = 2 * kPiecesPerSide;
  // The longest path a move may send.
  static constexpr int kMaxPathPoints = 100;

  struct CHESS_ENTRY {
    int prev = -1;  // in its side's list
    int next = -1;
    CHESS code = 0;
    int side = -1;
    SMALL_POINT point;
  };

  struct LEADER_DEATH {
    int side = -1;
    int code = 0;
  };

  struct MOVE_RESULT {
    int result = 0;                         // a MoveResult
    int leaderDied = 0;                     // 0 or 1
    std::array<LEADER_DEATH, 2> leaders{};  // by side
    SMALL_POINT target;
  };

  struct GAME_RESULT {
    int result = kUndecided;  // kWin, kLoss or kUndecided
    int reason = 0;
    int lost = 0;
    int killed = 0;
    int score = 0;
  };

  GameLogic();
  GameLogic(const GameLogic&) = delete;
  GameLogic& operator=(const GameLogic&) = delete;

  // Side 1's points turned half round; any other side's unchanged. The same mapping both ways.
  static SMALL_POINT ViewToLogic(int side, SMALL_POINT point);
  static SMALL_POINT LogicToView(int side, SMALL_POINT point);

  void Reset();

  // Puts a piece on an empty cell of the board; false, and nothing put, when the pool is used up, the side is not 0
  // or 1, the point is off the grid or the cell holds a piece already.
  bool PutChess(int side, SMALL_POINT point, CHESS code);
  void ClearChess(int side);
  bool IsReady(int side) const;
  bool IsAllReady() const;
  // Refused once the game has begun or when the side has pieces already.
  bool PutLayout(int side, const Layout& layout);
  void PutLayoutWithoutCheck(int side, const Layout& layout);
  // With hide, every occupied point gives its arm and the hidden rank.
  void GetLayout(int side, Layout& out, bool hide) const;
  void GameBegin();

  static bool IsLayable(SMALL_POINT point, CHESS code);
  static bool IsValidLayout(std::span<const CHESS> layout);
  static void RandomLayout(Layout& out, const RandomDraw& draw);
  static void RandomLayout(Layout& out);  // from lrand48()

  bool IsMovable(int side, SMALL_POINT point) const;
  bool IsPlacable(int side, SMALL_POINT point) const;
  static int CalcDirection(SMALL_POINT from, SMALL_POINT to);

  // The path of a move of the side's piece on from to to, start first and target last.
  bool FindPath(int side, SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const;
  bool FindPathOfArmy(SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const;
  bool FindPathOfNavy(SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const;
  bool FindPathOfAirman(SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const;

  // The server's check of a sent path.
  bool IsValidLongPathOfArmy(std::span<const SMALL_POINT> path) const;
  bool IsValidLongPathOfNavy(std::span<const SMALL_POINT> path) const;
  bool IsValidLongPathOfAirman(std::span<const SMALL_POINT> path) const;
  bool IsValidPath(int side, std::span<const SMALL_POINT> path) const;

  // A move checked by IsValidPath, then carried out.
  bool MoveChess(int side, std::span<const SMALL_POINT> path, MOVE_RESULT& result);
  // Carries out a move already known to be legal: the side's piece on from goes to (or fights on) to.
  bool PerformMove(int side, SMALL_POINT from, SMALL_POINT to, MOVE_RESULT& result);

  void AddupTimeout(int side);
  bool IsHasMovableChess(int side) const;
  bool IsLoseBigCamp(int side) const;
  // True when the game is over, with each side's result and reason; `side` wins when neither can move.
  bool GameEndTest(std::array<GAME_RESULT, 2>& result, int side) const;
  // Fills the counts and scores of a decided result, then resets.
  void GameEnd(std::array<GAME_RESULT, 2>& result);

  // What stands on a cell, or null.
  const CHESS_ENTRY* GetChess(SMALL_POINT point) const;
  // The side's pieces in the order they were put.
  std::vector<CHESS_ENTRY> GetChessList(int side) const;
  // The code of the side's dead leader of an arm, 0 while it lives.
  CHESS GetDeadLeader(int side, int arm) const;
  int GetLostCount(int side) const { return sides_[Side(side)].lost; }
  int GetKilledCount(int side) const { return sides_[Side(side)].killed; }
  int GetTimeoutCount(int side) const { return sides_[Side(side)].timeouts; }
  int GetNoContactCount(int side) const { return sides_[Side(side)].noContact; }
  int GetMoveCount() const { return moves_; }
  bool IsGameBegun() const { return begun_; }

 private:
  static constexpr int kNone = -1;

  struct SideRecord {
    int head = kNone;
    int tail = kNone;
    std::array<CHESS, 3> deadLeaders{};  // by arm - 1
    int lost = 0;
    int killed = 0;
    int timeouts = 0;
    int noContact = 0;
  };

  static int Side(int side) { return side == 1 ? 1 : 0; }
  bool IsEmptyCell(SMALL_POINT point) const { return board_[CellIndex(point)] == kNone; }
  int TakeEntry();
  void RemoveChess(int entry, MOVE_RESULT& result);
  void ReleaseEntry(int entry);

  std::array<CHESS_ENTRY, kPoolSize> pool_{};
  int free_ = kNone;  // linked through next
  std::array<int, kCells> board_{};
  std::array<SideRecord, 2> sides_{};
  bool begun_ = false;
  int moves_ = 0;
};

}  // namespace Kardombel
