// The army chess rules' path search: which way a step goes, the paths a piece of each arm may take from one cell to
// another, and the check of a path a player sent.
#include <cstdlib>

#include "games/army_chess/rules/astar_router.h"
#include "games/army_chess/rules/game_logic.h"

namespace Kardombel {

namespace {

bool IsOrthogonalNeighbour(SMALL_POINT a, SMALL_POINT b) {
  return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

struct Step {
  int dx;
  int dy;
};
// A railway run may step to any of the eight neighbours, in this order; a fleet sails to the four orthogonal ones.
constexpr std::array<Step, 8> kRailwaySteps{{{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};
constexpr std::array<Step, 4> kSailSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// A* from one cell to another over the steps, through the empty cells that `allowed` accepts; the target must be
// allowed too, and may hold a piece.
template <std::size_t N, class Allowed, class IsEmpty>
bool Search(SMALL_POINT from, SMALL_POINT to, const std::array<Step, N>& steps, Allowed allowed, IsEmpty isEmpty,
            std::vector<SMALL_POINT>& path) {
  AstarRouter router;
  router.Begin(from, to);
  SMALL_POINT p;
  while (router.PopItem(p)) {
    for (const Step& step : steps) {
      const int x = p.x + step.dx;
      const int y = p.y + step.dy;
      if (!IsOnGrid(x, y)) {
        continue;
      }
      const SMALL_POINT q{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
      if (!allowed(q)) {
        continue;
      }
      if (q == to) {
        router.End(path);
        return true;
      }
      if (isEmpty(q)) {
        router.Pass(x, y);
      }
    }
  }
  return false;
}

}  // namespace

int GameLogic::CalcDirection(SMALL_POINT from, SMALL_POINT to) {
  static constexpr int kByOffset[3][3] = {
      {2, 7, 5},  // dy -1, by dx -1, 0, 1
      {1, 0, 4},  // dy 0
      {3, 8, 6},  // dy 1
  };
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  if (std::abs(dx) > 1 || std::abs(dy) > 1) {
    return 0;
  }
  return kByOffset[dy + 1][dx + 1];
}

bool GameLogic::FindPath(int side, SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const {
  if (!IsMovable(side, from) || !IsPlacable(side, to)) {
    return false;
  }
  if (IsOrthogonalNeighbour(from, to)) {
    path = {from, to};
    return true;
  }
  // A big camp is only entered by a single step.
  if (IsBigCamp(to)) {
    return false;
  }
  switch (ArmOf(GetChess(from)->code)) {
    case kNavy:
      return FindPathOfNavy(from, to, path);
    case kAirForce:
      return FindPathOfAirman(from, to, path);
    case kArmy:
      return FindPathOfArmy(from, to, path);
    default:
      return false;
  }
}

bool GameLogic::FindPathOfArmy(SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const {
  // Both ends on one line: a run never turns from one line onto another.
  const std::uint32_t mask = RailwaysOf(from) & RailwaysOf(to);
  if (mask == 0) {
    return false;
  }
  // Diagonal neighbours pass the mask only where a bent line turns its corner.
  return Search(
      from, to, kRailwaySteps, [mask](SMALL_POINT q) { return (RailwaysOf(q) & mask) != 0; },
      [this](SMALL_POINT q) { return IsEmptyCell(q); }, path);
}

bool GameLogic::FindPathOfNavy(SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const {
  if (FindPathOfArmy(from, to, path)) {
    return true;
  }
  if ((TraitOf(from) & kSea) == 0) {
    return false;
  }
  return Search(
      from, to, kSailSteps, [](SMALL_POINT q) { return (TraitOf(q) & kSea) != 0; },
      [this](SMALL_POINT q) { return IsEmptyCell(q); }, path);
}

bool GameLogic::FindPathOfAirman(SMALL_POINT from, SMALL_POINT to, std::vector<SMALL_POINT>& path) const {
  if (FindPathOfArmy(from, to, path)) {
    return true;
  }
  // From land the air force flies straight to any placeable cell.
  if ((TraitOf(from) & kLand) != 0) {
    path = {from, to};
    return true;
  }
  return false;
}

bool GameLogic::IsValidLongPathOfArmy(std::span<const SMALL_POINT> path) const {
  if (path.empty()) {
    return false;
  }
  std::uint32_t mask = RailwaysOf(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    if (!IsOnGrid(path[i])) {
      return false;
    }
    if (i + 1 < path.size() && !IsEmptyCell(path[i])) {
      return false;
    }
    mask &= RailwaysOf(path[i]);
    if (mask == 0) {
      return false;
    }
  }
  return true;
}

bool GameLogic::IsValidLongPathOfNavy(std::span<const SMALL_POINT> path) const {
  if (IsValidLongPathOfArmy(path)) {
    return true;
  }
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (!IsOnGrid(path[i]) || (TraitOf(path[i]) & kSea) == 0) {
      return false;
    }
    if (i > 0 && i + 1 < path.size() && !IsEmptyCell(path[i])) {
      return false;
    }
    if (i > 0 && !IsOrthogonalNeighbour(path[i - 1], path[i])) {
      return false;
    }
  }
  return !path.empty();
}

bool GameLogic::IsValidLongPathOfAirman(std::span<const SMALL_POINT> path) const {
  if (path.empty()) {
    return false;
  }
  if ((TraitOf(path.front()) & kLand) != 0) {
    return path.size() == 2;
  }
  return IsValidLongPathOfArmy(path);
}

bool GameLogic::IsValidPath(int side, std::span<const SMALL_POINT> path) const {
  if (path.size() < 2 || path.size() > kMaxPathPoints) {
    return false;
  }
  const SMALL_POINT from = path.front();
  const SMALL_POINT to = path.back();
  if (!IsMovable(side, from) || !IsPlacable(side, to)) {
    return false;
  }
  if (IsOrthogonalNeighbour(from, to)) {
    return path.size() == 2;
  }
  if (IsBigCamp(to)) {
    return false;
  }
  switch (ArmOf(GetChess(from)->code)) {
    case kArmy:
      return IsValidLongPathOfArmy(path);
    case kNavy:
      return IsValidLongPathOfNavy(path);
    case kAirForce:
      return IsValidLongPathOfAirman(path);
    default:
      return false;
  }
}

}  // namespace Kardombel
