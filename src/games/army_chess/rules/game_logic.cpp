// The army chess rules' piece store, coordinates, layouts, moves with their fights and the end of a game.
#include "games/army_chess/rules/game_logic.h"

namespace Kardombel {

namespace {

// The 25 codes of a side, with the army bomb twice.
constexpr int kCodeCount = 256;
// Indexed by piece code. A code no side may own stays 0, so its first appearance in a layout
// already exceeds the limit; the hidden rank is refused this way too.
constexpr std::array<std::uint8_t, kCodeCount> AllowedCounts() {
  std::array<std::uint8_t, kCodeCount> counts{};
  for (int rank = kBomb; rank <= kCommander; ++rank) {
    counts[MakeChess(kArmy, rank)] = 1;
  }
  counts[MakeChess(kArmy, kBomb)] = 2;
  for (int rank = kBomb; rank <= kArmyCommander; ++rank) {
    counts[MakeChess(kNavy, rank)] = 1;
  }
  for (int rank = kBomb; rank <= kDivision; ++rank) {
    counts[MakeChess(kAirForce, rank)] = 1;
  }
  return counts;
}
constexpr std::array<std::uint8_t, kCodeCount> kAllowedCounts = AllowedCounts();

}  // namespace

GameLogic::GameLogic() {
  Reset();
}

// Turns the board half round for side 1: (3, 5) becomes (7, 11). The turn is its own inverse,
// which is why LogicToView can call this same function.
SMALL_POINT GameLogic::ViewToLogic(int side, SMALL_POINT point) {
  if (side != 1) {
    return point;
  }
  return {static_cast<std::uint8_t>(kColumns - 1 - point.x), static_cast<std::uint8_t>(kRows - 1 - point.y)};
}

SMALL_POINT GameLogic::LogicToView(int side, SMALL_POINT point) {
  return ViewToLogic(side, point);
}

// Chains every pool entry into the free list through next, the field that links a side's pieces
// once an entry is in use. Clearing begun_ lets PutLayout accept layouts again.
void GameLogic::Reset() {
  for (int i = 0; i < kPoolSize; ++i) {
    pool_[i] = CHESS_ENTRY{};
    pool_[i].next = i + 1 < kPoolSize ? i + 1 : kNone;
  }
  free_ = 0;
  board_.fill(kNone);
  sides_ = {};
  begun_ = false;
  moves_ = 0;
}

int GameLogic::TakeEntry() {
  const int entry = free_;
  if (entry != kNone) {
    free_ = pool_[entry].next;
  }
  return entry;
}

// Appends to the side's list, so walking it from head gives the pieces in the order they were put
// down. A refused call changes nothing.
bool GameLogic::PutChess(int side, SMALL_POINT point, CHESS code) {
  if ((side != 0 && side != 1) || !IsOnGrid(point) || !IsEmptyCell(point)) {
    return false;
  }
  const int entry = TakeEntry();
  if (entry == kNone) {
    return false;
  }
  SideRecord& record = sides_[side];
  pool_[entry] = CHESS_ENTRY{record.tail, kNone, code, side, point};
  if (record.tail != kNone) {
    pool_[record.tail].next = entry;
  } else {
    record.head = entry;
  }
  record.tail = entry;
  board_[CellIndex(point)] = entry;
  return true;
}

// Unlinks the piece, empties its cell and returns the entry to the free list. The stored point
// must still be the cell the piece stands on, and links and point must be used before the entry is
// blanked.
void GameLogic::ReleaseEntry(int entry) {
  CHESS_ENTRY& chess = pool_[entry];
  SideRecord& record = sides_[Side(chess.side)];
  if (chess.prev != kNone) {
    pool_[chess.prev].next = chess.next;
  } else {
    record.head = chess.next;
  }
  if (chess.next != kNone) {
    pool_[chess.next].prev = chess.prev;
  } else {
    record.tail = chess.prev;
  }
  board_[CellIndex(chess.point)] = kNone;
  chess = CHESS_ENTRY{};
  chess.next = free_;
  free_ = entry;
}

void GameLogic::ClearChess(int side) {
  if (side != 0 && side != 1) {
    return;
  }
  while (sides_[side].head != kNone) {
    ReleaseEntry(sides_[side].head);
  }
}

// Readiness is not a flag but having at least one piece in the store, so PutLayout refuses a
// second layout while the first is in place.
bool GameLogic::IsReady(int side) const {
  return (side == 0 || side == 1) && sides_[side].head != kNone;
}

bool GameLogic::IsAllReady() const {
  return IsReady(0) && IsReady(1);
}

bool GameLogic::PutLayout(int side, const Layout& layout) {
  if (begun_ || IsReady(side) || !IsValidLayout(layout)) {
    return false;
  }
  PutLayoutWithoutCheck(side, layout);
  return true;
}

// Replaces the side's pieces even after GameBegin and accepts codes that IsValidLayout refuses,
// such as hidden ranks. Layout points are in the owner's coordinates and are turned before they
// reach the board.
void GameLogic::PutLayoutWithoutCheck(int side, const Layout& layout) {
  ClearChess(side);
  for (int i = 0; i < kLayoutSize; ++i) {
    if (layout[i] != 0) {
      PutChess(side, ViewToLogic(side, LAYOUT_POINTS[i]), layout[i]);
    }
  }
}

void GameLogic::GetLayout(int side, Layout& out, bool hide) const {
  for (int i = 0; i < kLayoutSize; ++i) {
    const CHESS_ENTRY* chess = GetChess(ViewToLogic(side, LAYOUT_POINTS[i]));
    if (chess == nullptr) {
      out[i] = 0;
    } else {
      // Hiding keeps the arm and replaces the rank: 0x29 becomes 0x2f.
      out[i] = hide ? MakeChess(ArmOf(chess->code), kHidden) : chess->code;
    }
  }
}

void GameLogic::GameBegin() {
  begun_ = true;
}

// The point must be in the owner's coordinates, because only rows 1-5 carry the layout bit. (2, 4)
// has trait 5, land plus layout, so it takes an army or navy piece but no air force piece.
bool GameLogic::IsLayable(SMALL_POINT point, CHESS code) {
  const std::uint8_t trait = TraitOf(point);
  if ((trait & kLayoutArea) == 0) {
    return false;
  }
  switch (ArmOf(code)) {
    case kArmy:
      return true;
    case kNavy:
      return (trait & kLand) != 0;
    case kAirForce:
      return (trait & kSea) != 0;
    default:
      return false;
  }
}

bool GameLogic::IsValidLayout(std::span<const CHESS> layout) {
  if (layout.size() != kLayoutSize) {
    return false;
  }
  std::array<std::uint8_t, kCodeCount> seen{};
  int pieces = 0;
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const CHESS code = layout[i];
    if (code == 0) {
      continue;
    }
    if (++seen[code] > kAllowedCounts[code] || !IsLayable(LAYOUT_POINTS[i], code)) {
      return false;
    }
    ++pieces;
  }
  // No code exceeds its allowed count and those counts add up to 25, so 25 pieces can only be the
  // complete set.
  return pieces == kPiecesPerSide;
}

void GameLogic::RandomLayout(Layout& out, const RandomDraw& draw) {
  out.fill(0);
  // Land points go to the navy first and sea points to the air force next, so the army always finds room.
  std::vector<CHESS> codes;
  codes.reserve(kPiecesPerSide);
  for (int rank = kBomb; rank <= kArmyCommander; ++rank) {
    codes.push_back(MakeChess(kNavy, rank));
  }
  for (int rank = kBomb; rank <= kDivision; ++rank) {
    codes.push_back(MakeChess(kAirForce, rank));
  }
  codes.push_back(MakeChess(kArmy, kBomb));
  for (int rank = kBomb; rank <= kCommander; ++rank) {
    codes.push_back(MakeChess(kArmy, rank));
  }
  for (const CHESS code : codes) {
    // Tries every point once from a random start, wrapping round: start 32 looks at 0 first and at
    // 32 last. The draw must not be negative, or the index could fall outside the layout.
    const long start = draw() % kLayoutSize;
    for (int step = 1; step <= kLayoutSize; ++step) {
      const auto i = static_cast<std::size_t>((start + step) % kLayoutSize);
      if (out[i] == 0 && IsLayable(LAYOUT_POINTS[i], code)) {
        out[i] = code;
        break;
      }
    }
  }
}

void GameLogic::RandomLayout(Layout& out) {
  RandomLayout(out, [] { return lrand48(); });
}

bool GameLogic::IsMovable(int side, SMALL_POINT point) const {
  if (!IsOnGrid(point)) {
    return false;
  }
  const CHESS_ENTRY* chess = GetChess(point);
  const std::uint8_t trait = TraitOf(point);
  return chess != nullptr && chess->side == side && trait != 0 && (trait & kBigCamp) == 0;
}

// An enemy piece does not block the point, since moving onto it is how a fight starts.
bool GameLogic::IsPlacable(int side, SMALL_POINT point) const {
  if (!IsOnGrid(point)) {
    return false;
  }
  const CHESS_ENTRY* chess = GetChess(point);
  if (chess != nullptr && chess->side == side) {
    return false;
  }
  const std::uint8_t trait = TraitOf(point);
  if (trait == 0) {
    return false;
  }
  if ((trait & kBigCamp) != 0) {
    // Only the other side's headquarters can be entered.
    return side == 0 ? point.y == kRows - 1 : point.y == 0;
  }
  return true;
}

// PerformMove uses only the two ends of the path and tests neither the path nor whether the game
// has begun; both tests are made here.
bool GameLogic::MoveChess(int side, std::span<const SMALL_POINT> path, MOVE_RESULT& result) {
  if (!begun_ || !IsValidPath(side, path)) {
    return false;
  }
  return PerformMove(side, path.front(), path.back(), result);
}

bool GameLogic::PerformMove(int side, SMALL_POINT from, SMALL_POINT to, MOVE_RESULT& result) {
  // Tested before anything is written, so a refused move leaves the result and the counters alone.
  if (!IsMovable(side, from) || !IsPlacable(side, to)) {
    return false;
  }
  ++moves_;
  result = MOVE_RESULT{};
  result.target = to;
  const int attacker = board_[CellIndex(from)];
  const int defender = board_[CellIndex(to)];
  SideRecord& mover = sides_[Side(side)];
  if (defender == kNone) {
    result.result = kMoveToEmpty;
    board_[CellIndex(from)] = kNone;
    board_[CellIndex(to)] = attacker;
    pool_[attacker].point = to;
    // Counts this side's moves onto empty points since the last fight; a fight by either side sets
    // both counters back to 0.
    ++mover.noContact;
    return true;
  }
  sides_[0].noContact = 0;
  sides_[1].noContact = 0;
  // Only the ranks fight: the arms play no part.
  const int attackRank = RankOf(pool_[attacker].code);
  const int defendRank = RankOf(pool_[defender].code);
  // Must come before the comparison: a bomb has rank 1 and would otherwise lose to every higher
  // rank.
  if (attackRank == kBomb || defendRank == kBomb) {
    result.result = kBothFellBomb;
    RemoveChess(attacker, result);
    RemoveChess(defender, result);
  } else if (attackRank > defendRank) {
    result.result = kAttackerWon;
    // The defender goes first, because releasing it empties the target cell, which would wipe out
    // an attacker already written there. The cell and the piece's stored point must then change
    // together.
    RemoveChess(defender, result);
    board_[CellIndex(from)] = kNone;
    board_[CellIndex(to)] = attacker;
    pool_[attacker].point = to;
  } else if (attackRank < defendRank) {
    result.result = kAttackerLost;
    RemoveChess(attacker, result);
  } else {
    result.result = kBothFellEven;
    RemoveChess(attacker, result);
    RemoveChess(defender, result);
  }
  return true;
}

void GameLogic::RemoveChess(int entry, MOVE_RESULT& result) {
  // Code and side are copied out before ReleaseEntry blanks the entry.
  const CHESS code = pool_[entry].code;
  const int side = Side(pool_[entry].side);
  const int arm = ArmOf(code);
  if (IsArm(arm) && code == LeaderOf(arm)) {
    result.leaderDied = 1;
    // One slot per side, so both deaths are reported when 0x29 meets 0x29 and the two leaders fall
    // together.
    result.leaders[side] = LEADER_DEATH{side, code};
    sides_[side].deadLeaders[arm - 1] = code;
  }
  ++sides_[side].lost;
  ++sides_[1 - side].killed;
  ReleaseEntry(entry);
}

void GameLogic::AddupTimeout(int side) {
  ++sides_[Side(side)].timeouts;
}

bool GameLogic::IsHasMovableChess(int side) const {
  if (side != 0 && side != 1) {
    return false;
  }
  for (int entry = sides_[side].head; entry != kNone; entry = pool_[entry].next) {
    if (!IsBigCamp(pool_[entry].point)) {
      return true;
    }
  }
  return false;
}

// Counts pieces without asking whose they are. This relies on the layout area leaving out the
// headquarters and on IsPlacable letting only the opponent enter them.
bool GameLogic::IsLoseBigCamp(int side) const {
  int taken = 0;
  for (int i = 0; i < kBigCampsPerSide; ++i) {
    if (!IsEmptyCell(BIGCAMP_POINTS[Side(side) * kBigCampsPerSide + i])) {
      ++taken;
    }
  }
  return taken >= 3;
}

bool GameLogic::GameEndTest(std::array<GAME_RESULT, 2>& result, int side) const {
  result = {};
  for (int loser = 0; loser < 2; ++loser) {
    const SideRecord& record = sides_[loser];
    int reason = 0;
    // A side loses with three of its headquarters cells occupied, on its fifth timeout, or on its
    // 25th move without a fight. Side 0 is tested first, so it is the loser when both sides
    // qualify.
    if (IsLoseBigCamp(loser)) {
      reason = kWinBigCamp;
    } else if (record.timeouts > 4 || record.noContact > 24) {
      reason = kWinLimits;
    }
    if (reason != 0) {
      // The loser's codes lie 10 above the winner's: 12 becomes 22 and 13 becomes 23.
      result[loser] = GAME_RESULT{kLoss, reason + 10};
      result[1 - loser] = GAME_RESULT{kWin, reason};
      return true;
    }
  }
  const bool movable0 = IsHasMovableChess(0);
  const bool movable1 = IsHasMovableChess(1);
  if (movable0 && movable1) {
    return false;
  }
  // The side passed in wins when neither side can move; if just one can, that one wins.
  int winner = Side(side);
  if (movable0 != movable1) {
    winner = movable0 ? 0 : 1;
  }
  result[winner] = GAME_RESULT{kWin, kWinNoMovable};
  result[1 - winner] = GAME_RESULT{kLoss, kLossNoMovable};
  return true;
}

// Expects the outcome from GameEndTest already in result and adds counts and score to it; with no
// winner both scores are 0. The counters must be read before Reset clears them together with the
// board.
void GameLogic::GameEnd(std::array<GAME_RESULT, 2>& result) {
  for (int side = 0; side < 2; ++side) {
    result[side].lost = sides_[side].lost;
    result[side].killed = sides_[side].killed;
  }
  const bool decided = result[0].result == kWin || result[1].result == kWin;
  for (GAME_RESULT& one : result) {
    one.score = decided ? (one.result == kWin ? 1 : -1) : 0;
  }
  Reset();
}

// The pointer leads into the pool, whose entries are reused, so do not keep it past the piece's
// removal or a Reset.
const GameLogic::CHESS_ENTRY* GameLogic::GetChess(SMALL_POINT point) const {
  if (!IsOnGrid(point)) {
    return nullptr;
  }
  const int entry = board_[CellIndex(point)];
  return entry == kNone ? nullptr : &pool_[entry];
}

// Returns copies, so the caller may remove pieces while going through the list.
std::vector<GameLogic::CHESS_ENTRY> GameLogic::GetChessList(int side) const {
  std::vector<CHESS_ENTRY> list;
  if (side != 0 && side != 1) {
    return list;
  }
  for (int entry = sides_[side].head; entry != kNone; entry = pool_[entry].next) {
    list.push_back(pool_[entry]);
  }
  return list;
}

// Gives 0 while that leader has not fallen, and also for an arm outside 1-3.
CHESS GameLogic::GetDeadLeader(int side, int arm) const {
  return IsArm(arm) ? sides_[Side(side)].deadLeaders[arm - 1] : 0;
}

}  // namespace Kardombel
