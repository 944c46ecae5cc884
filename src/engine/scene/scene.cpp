/*
 * Builds a window-sized node with a centre anchor that is ignored when positioning it.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Ref<Scene> Scene::Create() {
  return MakeRef<Scene>();
}

Scene::Scene() {
  SetIgnoreAnchorPointForPosition(true);
  SetAnchorPoint({0.5f, 0.5f});
  SetContentSize(Director::instance().WinSize());
}

}  // namespace engine
