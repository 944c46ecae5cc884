// A* search over the 11 x 17 board for one long move; the caller offers the neighbours of each node it takes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "games/army_chess/rules/chess.h"

namespace Kardombel {

// Lives on the stack for one search: every node comes from a fixed pool, at most one per cell, so a search
// allocates nothing but the path it writes.
class AstarRouter {
 public:
  AstarRouter() = default;
  AstarRouter(const AstarRouter&) = delete;
  AstarRouter& operator=(const AstarRouter&) = delete;

  // Clears the router, opens the start node and makes it the current one.
  void Begin(SMALL_POINT from, SMALL_POINT to);
  // Takes the first open node, closes it and makes it current; false when nothing is open.
  bool PopItem(SMALL_POINT& point);
  // Offers (x, y) as a neighbour of the current node, one step further from the start.
  void Pass(int x, int y);
  // The path: the chain of parents from the start to the current node, then the target.
  void End(std::vector<SMALL_POINT>& path) const;

 private:
  static constexpr int kNone = -1;

  struct Node {
    int prev = kNone;  // in the open list
    int next = kNone;
    int parent = kNone;
    SMALL_POINT point;
    std::uint8_t closed = 0;
    std::uint8_t h = 0;
    std::uint16_t g = 0;
    std::uint16_t f = 0;
  };

  int NewNode(SMALL_POINT point);
  // Before the first open node whose f is not smaller, so that among equal f the newest comes first.
  void InsertOpenList(int node);
  void RemoveOpenList(int node);

  std::array<int, kCells> nodeOfCell_{};
  std::array<Node, kCells> pool_{};
  int poolLeft_ = 0;  // nodes are taken from the end of the pool downward
  int openHead_ = kNone;
  SMALL_POINT target_;
  int current_ = kNone;
};

}  // namespace Kardombel
