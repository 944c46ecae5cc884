// Targeted single-touch dispatch: handlers by priority, latest registered first among equals, claims and swallowing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

class TouchDispatcher {
 public:
  // Handlers may be added, removed or given a new priority at any time, also inside a dispatch.
  void Add(Node* handler, int priority, bool swallows);
  void Remove(Node* handler);
  void SetPriority(Node* handler, int priority);
  void SetSwallows(Node* handler, bool swallows);
  bool Contains(const Node* handler) const;
  std::size_t HandlerCount() const { return handlers_.size(); }

  // The three phases of the single touch. A "began" nobody claims is dropped; a new began while a touch is down is
  // ignored. Coordinates are window pixels (y down) and world points (y up).
  void Began(Vec2 screen, Vec2 world);
  void Moved(Vec2 screen, Vec2 world);
  void Ended(Vec2 screen, Vec2 world);
  void Cancelled();
  bool IsTouchDown() const { return touch_.has_value(); }
  // Drops every handler (at shutdown).
  void Clear();

 private:
  struct Handler {
    Node* node;
    int priority;
    bool swallows;
    std::uint64_t registered;
  };
  // Handlers in dispatch order, each kept alive.
  std::vector<Ref<Node>> Ordered() const;
  void Deliver(int phase);

  std::vector<Handler> handlers_;
  std::uint64_t nextRegistration_ = 0;
  std::optional<Touch> touch_;
  std::vector<Ref<Node>> claimers_;
};

}  // namespace engine
