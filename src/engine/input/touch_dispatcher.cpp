/*
 * Routes one touch at a time from its start to its end. Began offers it to the handlers in order
 * and collects those that accept in claimers_; Moved, Ended and Cancelled then go through Deliver
 * to these claimers alone. Since a handler may add, remove or release nodes while it runs, the
 * loops walk over copies that hold references and check the live lists before each call.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/input/touch_gate.h"

namespace engine {
namespace {

// True when no ancestor hides the point from the handler (a child scrolled out of a scroll view's window).
bool Reachable(const Node& node, Vec2 world) {
  // The walk starts at the parent, so the handler's own bounds are not tested here.
  for (const Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
    if (!parent->PassesTouchToChildren(world)) {
      return false;
    }
  }
  return true;
}

}  // namespace

void TouchDispatcher::Add(Node* handler, int priority, bool swallows) {
  // A second Add of the same node changes nothing: its first priority, swallow flag and place in
  // the order stay.
  if (handler == nullptr || Contains(handler)) {
    return;
  }
  handlers_.push_back({handler, priority, swallows, nextRegistration_++});
}

void TouchDispatcher::Remove(Node* handler) {
  std::erase_if(handlers_, [handler](const Handler& h) { return h.node == handler; });
  // Leaving claimers_ too is what stops a touch already under way from reaching the node again.
  std::erase_if(claimers_, [handler](const Ref<Node>& node) { return node.get() == handler; });
}

void TouchDispatcher::SetPriority(Node* handler, int priority) {
  for (auto& h : handlers_) {
    if (h.node == handler) {
      h.priority = priority;
    }
  }
}

void TouchDispatcher::SetSwallows(Node* handler, bool swallows) {
  for (auto& h : handlers_) {
    if (h.node == handler) {
      h.swallows = swallows;
    }
  }
}

bool TouchDispatcher::Contains(const Node* handler) const {
  return std::any_of(handlers_.begin(), handlers_.end(), [handler](const Handler& h) { return h.node == handler; });
}

// Lower priority values come first. Nodes A and B added in that order with priority 0, then C with
// -1, are offered the touch as C, B, A.
std::vector<Ref<Node>> TouchDispatcher::Ordered() const {
  std::vector<Handler> sorted = handlers_;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Handler& a, const Handler& b) {
    if (a.priority != b.priority) {
      return a.priority < b.priority;
    }
    return a.registered > b.registered;
  });
  std::vector<Ref<Node>> nodes;
  nodes.reserve(sorted.size());
  for (const auto& h : sorted) {
    nodes.emplace_back(h.node);
  }
  return nodes;
}

void TouchDispatcher::Began(Vec2 screen, Vec2 world) {
  if (touch_) {
    return;
  }
  touch_.emplace(0, screen, world);
  claimers_.clear();
  // A copy, since a handler can reset touch_ through Cancelled or Clear while it still reads its
  // argument.
  const Touch touch = *touch_;
  for (const Ref<Node>& node : Ordered()) {
    // A handler removed by an earlier one in this dispatch gets nothing.
    auto found = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.node == node; });
    if (found == handlers_.end() || !Reachable(*node, world) || !TouchGatePasses(*node)) {
      continue;
    }
    if (!node->touchBegan(touch)) {
      continue;
    }
    // Looked up again: the handler may have changed while it ran.
    found = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.node == node; });
    if (found == handlers_.end()) {
      continue;
    }
    claimers_.push_back(node);
    // Read from the fresh lookup, so a handler that calls SetSwallows inside touchBegan decides
    // about this very touch.
    if (found->swallows) {
      break;
    }
  }
  // Dropping an unclaimed touch makes its later moves and release do nothing.
  if (claimers_.empty()) {
    touch_.reset();
  }
}

void TouchDispatcher::Deliver(int phase) {
  // Callers check touch_ first; it must hold a value here. Phase 0 is moved, 1 ended, and other
  // values cancelled.
  const Touch touch = *touch_;
  const std::vector<Ref<Node>> claimers = claimers_;
  for (const Ref<Node>& node : claimers) {
    // A claimer that was removed (or removed itself) gets no further phase of this touch.
    if (std::find(claimers_.begin(), claimers_.end(), node) == claimers_.end()) {
      continue;
    }
    if (phase == 0) {
      node->touchMoved(touch);
    } else if (phase == 1) {
      node->touchEnded(touch);
    } else {
      node->touchCancelled(touch);
    }
  }
}

void TouchDispatcher::Moved(Vec2 screen, Vec2 world) {
  if (!touch_) {
    return;
  }
  touch_->MoveTo(screen, world);
  Deliver(0);
}

void TouchDispatcher::Ended(Vec2 screen, Vec2 world) {
  if (!touch_) {
    return;
  }
  touch_->MoveTo(screen, world);
  Deliver(1);
  // Reset only after delivery: IsTouchDown stays true inside touchEnded, and a Began made from
  // there is ignored.
  touch_.reset();
  claimers_.clear();
}

void TouchDispatcher::Cancelled() {
  if (!touch_) {
    return;
  }
  Deliver(2);
  touch_.reset();
  claimers_.clear();
}

void TouchDispatcher::Clear() {
  handlers_.clear();
  claimers_.clear();
  touch_.reset();
}

}  // namespace engine
