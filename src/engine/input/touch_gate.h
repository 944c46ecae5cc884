// A rule that keeps touches from some handlers while it is set: a layer that holds a dialog over its other parts sets
// it, so that only the dialog is touched. One rule at a time; only the owner that set it clears it.
#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace engine {

// True when the handler may be offered the touch.
using TouchGate = std::function<bool(const Node& handler)>;

void SetTouchGate(const void* owner, TouchGate gate);
// Clears the rule when this owner set it; another owner's rule stays.
void ClearTouchGate(const void* owner);
// True without a rule.
bool TouchGatePasses(const Node& handler);

}  // namespace engine
