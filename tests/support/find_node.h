// Finds the first node of a type in a tree, depth first: how tests find a table, a panel or a popup on the stage; and
// where a node lies on the window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace support {

// The node itself or its first descendant that is a T; nothing for an empty tree.
template <typename T>
T* FindNode(engine::Node* node) {
  if (node == nullptr) {
    return nullptr;
  }
  if (auto* found = dynamic_cast<T*>(node)) {
    return found;
  }
  for (const auto& child : node->Children()) {
    if (T* found = FindNode<T>(child.get())) {
      return found;
    }
  }
  return nullptr;
}

// The first T in the running scene.
template <typename T>
T* FindOnStage() {
  return FindNode<T>(engine::Director::instance().RunningScene());
}

// Every node below `root`, visible with its ancestors up to `root`, whose picture or text is `name`.
inline std::vector<engine::Node*> Shown(engine::Node* root, const std::string& name) {
  std::vector<engine::Node*> found;
  std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
    if (!node->IsVisible()) {
      return;
    }
    if (node->PictureName() == name || node->Text() == name) {
      found.push_back(node);
    }
    for (const auto& child : node->Children()) {
      walk(child.get());
    }
  };
  walk(root);
  return found;
}

// The node's own box in window points, whatever its parents' places and scales.
inline engine::Rect WorldBox(const engine::Node& node) {
  const engine::Size size = node.ContentSize();
  return node.NodeToWorldTransform().ApplyRect({0, 0, size.width, size.height});
}

}  // namespace support
