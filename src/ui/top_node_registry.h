// Registries of stacked nodes that decide which one the user sees on top: one for the back key, one for touches.
#pragma once

#include <cstdint>
#include <set>

#include "engine/scene/node.h"

namespace ui {

// Holds registered nodes without owning them and picks the visually topmost; the pick is reused for 50 ms.
class TopNodeRegistry {
 public:
  static constexpr std::int64_t kReuseMilliseconds = 50;
  static constexpr std::size_t kMaxChain = 100;

  TopNodeRegistry(const TopNodeRegistry&) = delete;
  TopNodeRegistry& operator=(const TopNodeRegistry&) = delete;

  // A second insertion of the same node changes nothing, the reused pick included.
  void addItem(engine::Node* node);
  void removeItem(engine::Node* node);
  engine::Node* getTopItem();
  // The winner of two nodes, either of which may be null.
  engine::Node* selectItem(engine::Node* a, engine::Node* b) const;
  // The winner of two children of one parent, or null when nothing tells them apart.
  engine::Node* selectItemWithSameParent(engine::Node* a, engine::Node* b) const;
  std::size_t Count() const { return nodes_.size(); }
  bool Contains(engine::Node* node) const { return nodes_.count(node) != 0; }

 protected:
  // The touch registry lets a visible sibling win over an invisible one; the back-key registry looks at no
  // visibility.
  explicit TopNodeRegistry(bool visibilityMatters) : visibilityMatters_(visibilityMatters) {}
  ~TopNodeRegistry() = default;

 private:
  engine::Node* selectByAncestors(engine::Node* a, engine::Node* b) const;

  bool visibilityMatters_;
  std::set<engine::Node*> nodes_;
  engine::Node* cached_ = nullptr;
  std::int64_t computedAt_ = 0;
};

class KeyBackLayerT_Manager : public TopNodeRegistry {
 public:
  KeyBackLayerT_Manager();
  ~KeyBackLayerT_Manager();
  // Null once the registry has been destroyed at process exit.
  static KeyBackLayerT_Manager* Live();
};

class OrderedTouchNodeT_Manager : public TopNodeRegistry {
 public:
  OrderedTouchNodeT_Manager();
  ~OrderedTouchNodeT_Manager();
  static OrderedTouchNodeT_Manager* Live();
};

void KeyBackLayerT_addItem(engine::Node* node);
void KeyBackLayerT_removeItem(engine::Node* node);
engine::Node* KeyBackLayerT_getTopItem();
void OrderedTouchNodeT_addItem(engine::Node* node);
void OrderedTouchNodeT_removeItem(engine::Node* node);
engine::Node* OrderedTouchNodeT_getTopItem();

}  // namespace ui
