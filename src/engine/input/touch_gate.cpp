#include "engine/input/touch_gate.h"

#include <utility>

namespace engine {
namespace {

struct Gate {
  const void* owner = nullptr;
  TouchGate passes;
};

Gate& Current() {
  static Gate gate;
  return gate;
}

}  // namespace

void SetTouchGate(const void* owner, TouchGate gate) {
  Current() = {owner, std::move(gate)};
}

void ClearTouchGate(const void* owner) {
  if (Current().owner == owner) {
    Current() = {};
  }
}

bool TouchGatePasses(const Node& handler) {
  // A copy: the rule may be cleared or replaced while it runs.
  const TouchGate passes = Current().passes;
  return !passes || passes(handler);
}

}  // namespace engine
