// The back key, offered to every keypad-enabled node on stage in the order they registered.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {

class KeypadDispatcher {
 public:
  void Add(Node* node);
  void Remove(Node* node);
  std::size_t Count() const { return nodes_.size(); }
  // One press: each node registered when the press came is offered it once, unless one of them calls MarkHandled.
  // Nodes that register during the press (a layer that becomes the top one) are not offered it.
  void BackClicked();
  void MarkHandled() { handled_ = true; }
  void Clear() { nodes_.clear(); }

 private:
  std::vector<Node*> nodes_;
  bool handled_ = false;
};

}  // namespace engine
