// Which of two nodes of one tree the renderer draws later, that is on top: what a player sees where they overlap.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace TRSX {

// The path from the root down to the node.
inline std::vector<const engine::Node*> PathFromRoot(const engine::Node& node) {
  std::vector<const engine::Node*> path;
  for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
    path.insert(path.begin(), at);
  }
  return path;
}

// True when `top` is drawn after `below`: where their paths part, the later sibling by z and then by arrival; a
// node's children of z 0 or more after the node itself, those below 0 before it. False for nodes of two trees.
inline bool DrawnAbove(const engine::Node& top, const engine::Node& below) {
  const auto a = PathFromRoot(top);
  const auto b = PathFromRoot(below);
  if (a.front() != b.front()) {
    return false;
  }
  std::size_t i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) {
    ++i;
  }
  if (i == a.size()) {
    // `top` is an ancestor of `below`.
    return b[i]->LocalZOrder() < 0;
  }
  if (i == b.size()) {
    return a[i]->LocalZOrder() >= 0;
  }
  if (a[i]->LocalZOrder() != b[i]->LocalZOrder()) {
    return a[i]->LocalZOrder() > b[i]->LocalZOrder();
  }
  return a[i]->OrderOfArrival() > b[i]->OrderOfArrival();
}

}  // namespace TRSX
