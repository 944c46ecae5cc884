/*
 * Runs an A* search whose nodes are pool indices, linked into an open list sorted by f and chained
 * back to the start through parent. Begin comes first; the caller then alternates PopItem with
 * Pass for each neighbour of the popped node, and finally calls End. End adds the target itself,
 * so calling it with the target as the current node would list that cell twice.
 */
#include "games/army_chess/rules/astar_router.h"

#include <cstdlib>

namespace Kardombel {

void AstarRouter::Begin(SMALL_POINT from, SMALL_POINT to) {
  nodeOfCell_.fill(kNone);
  poolLeft_ = kCells;
  openHead_ = kNone;
  target_ = to;
  const int start = NewNode(from);
  InsertOpenList(start);
  current_ = start;
}

int AstarRouter::NewNode(SMALL_POINT point) {
  const int node = --poolLeft_;
  pool_[node] = Node{};
  pool_[node].point = point;
  nodeOfCell_[CellIndex(point)] = node;
  return node;
}

bool AstarRouter::PopItem(SMALL_POINT& point) {
  if (openHead_ == kNone) {
    return false;
  }
  const int node = openHead_;
  RemoveOpenList(node);
  pool_[node].closed = 1;
  current_ = node;
  point = pool_[node].point;
  return true;
}

void AstarRouter::Pass(int x, int y) {
  if (!IsOnGrid(x, y)) {
    return;
  }
  const SMALL_POINT point{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)};
  const int existing = nodeOfCell_[CellIndex(point)];
  // A closed cell keeps its g and parent, even if a shorter way to it turns up later.
  if (existing != kNone && pool_[existing].closed) {
    return;
  }
  const auto g = static_cast<std::uint16_t>(pool_[current_].g + 1);
  if (existing != kNone) {
    Node& node = pool_[existing];
    if (g < node.g) {
      node.g = g;
      node.parent = current_;
      node.f = static_cast<std::uint16_t>(g + node.h);
      // The list is ordered by f, which has just dropped, so the node must be unlinked and
      // inserted again further forward.
      RemoveOpenList(existing);
      InsertOpenList(existing);
    }
    return;
  }
  const int created = NewNode(point);
  Node& node = pool_[created];
  node.parent = current_;
  // Column plus row distance: from (3, 5) to (7, 1) it is 4 + 4 = 8. The largest on this board is
  // 10 + 16 = 26, which fits the byte.
  node.h = static_cast<std::uint8_t>(std::abs(x - target_.x) + std::abs(y - target_.y));
  node.g = g;
  node.f = static_cast<std::uint16_t>(g + node.h);
  InsertOpenList(created);
}

void AstarRouter::InsertOpenList(int node) {
  int before = kNone;
  int at = openHead_;
  while (at != kNone && pool_[at].f < pool_[node].f) {
    before = at;
    at = pool_[at].next;
  }
  pool_[node].prev = before;
  pool_[node].next = at;
  if (at != kNone) {
    pool_[at].prev = node;
  }
  if (before != kNone) {
    pool_[before].next = node;
  } else {
    openHead_ = node;
  }
}

void AstarRouter::RemoveOpenList(int node) {
  Node& n = pool_[node];
  if (n.prev != kNone) {
    pool_[n.prev].next = n.next;
  } else {
    openHead_ = n.next;
  }
  if (n.next != kNone) {
    pool_[n.next].prev = n.prev;
  }
  n.prev = kNone;
  n.next = kNone;
}

void AstarRouter::End(std::vector<SMALL_POINT>& path) const {
  int length = 0;
  for (int node = current_; node != kNone; node = pool_[node].parent) {
    ++length;
  }
  // The parents run backwards, so the chain is counted first and filled from its end. Three nodes
  // give four points: indexes 2 to 0 from the chain, index 3 for the target.
  path.assign(static_cast<std::size_t>(length) + 1, SMALL_POINT{});
  int i = length - 1;
  for (int node = current_; node != kNone; node = pool_[node].parent) {
    path[static_cast<std::size_t>(i--)] = pool_[node].point;
  }
  path.back() = target_;
}

}  // namespace Kardombel
