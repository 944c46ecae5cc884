/*
 * Keeps raw pointers to the nodes that want the back key and offers them each press until one
 * marks it handled.
 */
#include "engine/input/keypad_dispatcher.h"

#include <algorithm>

namespace engine {

void KeypadDispatcher::Add(Node* node) {
  if (node != nullptr && std::find(nodes_.begin(), nodes_.end(), node) == nodes_.end()) {
    nodes_.push_back(node);
  }
}

void KeypadDispatcher::Remove(Node* node) {
  std::erase(nodes_, node);
}

void KeypadDispatcher::BackClicked() {
  // References keep the nodes alive while callbacks run; the membership test below skips those
  // removed meanwhile.
  std::vector<Ref<Node>> offered(nodes_.begin(), nodes_.end());
  handled_ = false;
  for (const Ref<Node>& node : offered) {
    if (handled_) {
      break;
    }
    if (std::find(nodes_.begin(), nodes_.end(), node.get()) != nodes_.end()) {
      node->keyBackClicked();
    }
  }
  handled_ = false;
}

}  // namespace engine
