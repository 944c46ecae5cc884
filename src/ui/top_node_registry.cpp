/*
 * Finds which registered node lies topmost by comparing them two at a time. getTopItem runs the
 * set through selectItem, which compares siblings directly and sends other pairs to
 * selectByAncestors, where the paths from the root are followed to the siblings at which they
 * part. The result is kept for a short time and discarded if its node is removed. The free
 * functions reach the two registries through Live(), so after a registry's destruction they do
 * nothing or return null.
 */
#include "ui/top_node_registry.h"

#include <cmath>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/system/log.h"
#include "ui/ui_assert.h"
#include "util/singleton_object.h"

namespace ui {

namespace {

std::int64_t NowMilliseconds() {
  // Rounds down to whole milliseconds: 1.2345 s gives 1234.
  return static_cast<std::int64_t>(std::floor(engine::Director::instance().Now() * 1000));
}

// The node and its ancestors, the node first, at most kMaxChain of them.
std::vector<engine::Node*> Chain(engine::Node* node) {
  std::vector<engine::Node*> chain;
  for (engine::Node* n = node; n != nullptr && chain.size() < TopNodeRegistry::kMaxChain; n = n->Parent()) {
    chain.push_back(n);
  }
  return chain;
}

// A node missing from its parent's list counts as the largest index.
std::size_t IndexOf(engine::Node* node) {
  const int index = node->IndexInParent();
  return index < 0 ? static_cast<std::size_t>(-1) : static_cast<std::size_t>(index);
}

// These flags live outside the registries, so they can still be read after a registry's destructor
// has run.
bool g_keyBackAlive = false;
bool g_touchAlive = false;

}  // namespace

void TopNodeRegistry::addItem(engine::Node* node) {
  UI_ASSERT(node != nullptr);
  if (node != nullptr) {
    // The kept pick is not dropped here, so a new node that lies on top may be reported only once
    // that pick expires.
    nodes_.insert(node);
  }
}

void TopNodeRegistry::removeItem(engine::Node* node) {
  UI_ASSERT(node != nullptr);
  // The node serves only as a key and is not dereferenced, so this works while the node is being
  // destroyed.
  nodes_.erase(node);
  if (node == cached_) {
    cached_ = nullptr;
  }
}

engine::Node* TopNodeRegistry::getTopItem() {
  const std::int64_t now = NowMilliseconds();
  // A clock that stepped backwards counts as expired.
  if (now >= computedAt_ && now - computedAt_ < kReuseMilliseconds && cached_ != nullptr && Contains(cached_)) {
    // A pick made at 1000 ms is reused up to 1049 and worked out again at 1050. A null pick is not
    // reused.
    return cached_;
  }
  engine::Node* winner = nullptr;
  // The set iterates in pointer order, which says nothing about stacking. The first node meets a
  // null winner and is taken as it is.
  for (engine::Node* node : nodes_) {
    winner = selectItem(winner, node);
  }
  engine::Log("getTopItem: (%d)%p, count=%d", winner != nullptr ? winner->Tag() : 0, static_cast<void*>(winner),
              static_cast<int>(nodes_.size()));
  computedAt_ = now;
  cached_ = winner;
  return winner;
}

engine::Node* TopNodeRegistry::selectItem(engine::Node* a, engine::Node* b) const {
  if (a == nullptr) {
    return b;
  }
  if (b == nullptr) {
    return a;
  }
  // Two nodes without a parent are not siblings: each is a tree of its own.
  if (a->Parent() != nullptr && a->Parent() == b->Parent()) {
    return selectItemWithSameParent(a, b);
  }
  return selectByAncestors(a, b);
}

engine::Node* TopNodeRegistry::selectItemWithSameParent(engine::Node* a, engine::Node* b) const {
  UI_ASSERT(a != nullptr && b != nullptr && a->Parent() == b->Parent());
  if (a == nullptr || b == nullptr) {
    return a != nullptr ? a : b;
  }
  if (visibilityMatters_) {
    // b is tested first, so of two hidden siblings a is returned without a look at their order.
    if (!b->IsVisible()) {
      return a;
    }
    if (!a->IsVisible()) {
      return b;
    }
  }
  if (a->LocalZOrder() != b->LocalZOrder()) {
    return a->LocalZOrder() > b->LocalZOrder() ? a : b;
  }
  const auto arrivalA = static_cast<std::int64_t>(a->OrderOfArrival());
  const auto arrivalB = static_cast<std::int64_t>(b->OrderOfArrival());
  if (arrivalA != arrivalB) {
    return arrivalA > arrivalB ? a : b;
  }
  const std::size_t indexA = IndexOf(a);
  const std::size_t indexB = IndexOf(b);
  if (indexA != indexB) {
    return indexA > indexB ? a : b;
  }
  return nullptr;
}

engine::Node* TopNodeRegistry::selectByAncestors(engine::Node* a, engine::Node* b) const {
  const std::vector<engine::Node*> chainA = Chain(a);
  const std::vector<engine::Node*> chainB = Chain(b);
  if (chainA.back() != chainB.back()) {
    // Different trees: the one under the running scene wins, else the later one.
    return chainA.back() == engine::Director::instance().RunningScene() ? a : b;
  }
  // Levels count down from the root, already known to be shared. With a under root > p and b under
  // root > p > q, level 1 compares p with p and level 2 compares a with q; the loop stops there,
  // at two siblings under p.
  std::size_t level = 1;
  while (level < chainA.size() && level < chainB.size() &&
         chainA[chainA.size() - 1 - level] == chainB[chainB.size() - 1 - level]) {
    ++level;
  }
  if (level == chainA.size()) {
    // a is an ancestor of b: b is drawn above it unless b sits behind its parent.
    return b->LocalZOrder() < 0 ? a : b;
  }
  if (level == chainB.size()) {
    return a->LocalZOrder() < 0 ? b : a;
  }
  engine::Node* branchA = chainA[chainA.size() - 1 - level];
  engine::Node* branchB = chainB[chainB.size() - 1 - level];
  // A null answer is not branchA, so a tie between the branches goes to b.
  return selectItemWithSameParent(branchA, branchB) == branchA ? a : b;
}

KeyBackLayerT_Manager::KeyBackLayerT_Manager() : TopNodeRegistry(false) {
  g_keyBackAlive = true;
}

KeyBackLayerT_Manager::~KeyBackLayerT_Manager() {
  g_keyBackAlive = false;
}

KeyBackLayerT_Manager* KeyBackLayerT_Manager::Live() {
  // The static reference makes instance() run on the first call only. Later calls read just the
  // flag and do not touch a destroyed registry.
  static KeyBackLayerT_Manager& registry = Tavik::SingletonObjectT<KeyBackLayerT_Manager>::instance();
  return g_keyBackAlive ? &registry : nullptr;
}

OrderedTouchNodeT_Manager::OrderedTouchNodeT_Manager() : TopNodeRegistry(true) {
  g_touchAlive = true;
}

OrderedTouchNodeT_Manager::~OrderedTouchNodeT_Manager() {
  g_touchAlive = false;
}

OrderedTouchNodeT_Manager* OrderedTouchNodeT_Manager::Live() {
  static OrderedTouchNodeT_Manager& registry = Tavik::SingletonObjectT<OrderedTouchNodeT_Manager>::instance();
  return g_touchAlive ? &registry : nullptr;
}

void KeyBackLayerT_addItem(engine::Node* node) {
  if (auto* registry = KeyBackLayerT_Manager::Live()) {
    registry->addItem(node);
  }
}

void KeyBackLayerT_removeItem(engine::Node* node) {
  if (auto* registry = KeyBackLayerT_Manager::Live()) {
    registry->removeItem(node);
  }
}

engine::Node* KeyBackLayerT_getTopItem() {
  auto* registry = KeyBackLayerT_Manager::Live();
  return registry != nullptr ? registry->getTopItem() : nullptr;
}

void OrderedTouchNodeT_addItem(engine::Node* node) {
  if (auto* registry = OrderedTouchNodeT_Manager::Live()) {
    registry->addItem(node);
  }
}

void OrderedTouchNodeT_removeItem(engine::Node* node) {
  if (auto* registry = OrderedTouchNodeT_Manager::Live()) {
    registry->removeItem(node);
  }
}

engine::Node* OrderedTouchNodeT_getTopItem() {
  auto* registry = OrderedTouchNodeT_Manager::Live();
  return registry != nullptr ? registry->getTopItem() : nullptr;
}

}  // namespace ui
