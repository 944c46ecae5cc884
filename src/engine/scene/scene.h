// The root of what the director shows: window-sized, it can be moved, scaled and run actions like any node.
#pragma once

#include "engine/scene/node.h"

namespace engine {

class Scene : public Node {
 public:
  static Ref<Scene> Create();
  Scene();
};

}  // namespace engine
