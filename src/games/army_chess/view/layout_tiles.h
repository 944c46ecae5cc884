// The green squares on the layout points where a picked piece of an arm may stand.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace Kardombel {

class LayoutTiles {
 public:
  void show(engine::Node* node, int arm);
  void clear();
  std::size_t count() const { return tiles_.size(); }

 private:
  std::vector<engine::Ref<engine::Node>> tiles_;
};

}  // namespace Kardombel
