// The Dou Di Zhu table's background: the tiled felt, the logo, the wooden top edge and its corner pieces.
#pragma once

#include "engine/scene/layer.h"

namespace DDZ {

class CLordBK : public engine::Layer {
 public:
  static engine::Ref<CLordBK> create();
  virtual bool init();
};

}  // namespace DDZ
