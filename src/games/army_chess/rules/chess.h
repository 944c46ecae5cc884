// The vocabulary of army chess: board points, piece codes, move results and end reasons.
#pragma once

#include <array>
#include <cstdint>

namespace Kardombel {

// The board is 11 columns by 17 rows; a cell's index is y * 11 + x.
inline constexpr int kColumns = 11;
inline constexpr int kRows = 17;
inline constexpr int kCells = kColumns * kRows;

// A point of the board. Where a point travels as a 16-bit value, x is the low byte and y the high byte.
struct SMALL_POINT {
  std::uint8_t x = 0;
  std::uint8_t y = 0;
  friend bool operator==(const SMALL_POINT&, const SMALL_POINT&) = default;
};

inline constexpr bool IsOnGrid(int x, int y) {
  return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}
inline constexpr bool IsOnGrid(SMALL_POINT point) {
  return IsOnGrid(point.x, point.y);
}
inline constexpr int CellIndex(SMALL_POINT point) {
  return point.y * kColumns + point.x;
}
inline constexpr std::uint16_t PackPoint(SMALL_POINT point) {
  return static_cast<std::uint16_t>(point.x | (point.y << 8));
}
inline constexpr SMALL_POINT UnpackPoint(std::uint16_t value) {
  return {static_cast<std::uint8_t>(value & 0xff), static_cast<std::uint8_t>(value >> 8)};
}

// A piece: arm << 5 | rank.
using CHESS = std::uint8_t;

enum ChessSuit : int {
  kArmy = 1,
  kNavy = 2,
  kAirForce = 3,
};

enum ChessRank : int {
  kBomb = 1,
  kPlatoon = 2,
  kCompany = 3,
  kBattalion = 4,
  kRegiment = 5,
  kBrigade = 6,
  kDivision = 7,
  kArmyCommander = 8,
  kCommander = 9,
  kHidden = 15,  // the opponent's pieces as the server shows them: the arm alone
};

inline constexpr int ArmOf(int code) {
  return (code >> 5) & 0x7;
}
inline constexpr int RankOf(int code) {
  return code & 0x1f;
}
inline constexpr CHESS MakeChess(int arm, int rank) {
  return static_cast<CHESS>(arm << 5 | rank);
}
inline constexpr bool IsArm(int arm) {
  return arm >= kArmy && arm <= kAirForce;
}

// A code that can stand for a piece on the board: a known arm, and a rank that arm has or the hidden rank.
bool IsShowableChess(int code);

// Each arm's highest rank leads it; 0 for an arm outside 1-3.
CHESS LeaderOf(int arm);
inline constexpr std::array<CHESS, 3> kLeaders{0x29, 0x48, 0x67};

// A side's pieces: army ranks 1-9 with a second bomb, navy ranks 1-8, air force ranks 1-7.
inline constexpr int kPiecesPerSide = 25;

// A layout: byte i the piece on layout point i of its owner, in the owner's own coordinates; 0 for an empty point.
inline constexpr int kLayoutSize = 33;
using Layout = std::array<CHESS, kLayoutSize>;

// The outcome of one move.
enum MoveResult : int {
  kMoveToEmpty = 1,   // the piece moved to an empty point
  kAttackerWon = 2,   // the defender is removed and the attacker takes the point
  kAttackerLost = 3,  // the attacker is removed
  kBothFellEven = 4,  // equal ranks: both removed
  kBothFellBomb = 5,  // a bomb was involved: both removed
};

// A game's result for one side.
enum GameResultKind : int {
  kUndecided = 0,
  kWin = 1,
  kLoss = 2,
  kDraw = 3,
};

// Why a game ended, as the winner's and the loser's codes.
enum EndReason : int {
  kWinNoMovable = 11,
  kWinBigCamp = 12,
  kWinLimits = 13,
  kLossNoMovable = 21,
  kLossBigCamp = 22,
  kLossLimits = 23,
};

}  // namespace Kardombel
