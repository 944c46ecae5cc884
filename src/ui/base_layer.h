// A full-window layer that takes every touch inside it while it and its ancestors are visible.
#pragma once

#include "engine/scene/layer.h"

namespace ui {

class CBaseLayer : public engine::ColorLayer {
 public:
  static engine::Ref<CBaseLayer> create();

  CBaseLayer();
  virtual bool init();
  bool touchBegan(const engine::Touch& touch) override;
};

// Makes an object, runs its init with the arguments and hands it back; null when init fails.
template <typename T, typename... Args>
engine::Ref<T> CreateInitialised(Args&&... args) {
  engine::Ref<T> object = engine::MakeRef<T>();
  if (!object->init(std::forward<Args>(args)...)) {
    return nullptr;
  }
  return object;
}

}  // namespace ui
