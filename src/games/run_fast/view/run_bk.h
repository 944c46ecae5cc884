// The run-fast table's background: the felt, its logo and the wooden top edge with its middle plate.
#pragma once

#include "engine/scene/layer.h"

namespace PaoDeKuai {

class CHuNanRunBK : public engine::Layer {
 public:
  static engine::Ref<CHuNanRunBK> create();
  virtual bool init();
};

}  // namespace PaoDeKuai
