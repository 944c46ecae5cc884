#include "engine/scene/ref.h"

namespace engine {

Object::~Object() {
  live_.fetch_sub(1, std::memory_order_relaxed);
  if (control_) {
    control_->object = nullptr;
  }
}

const std::shared_ptr<WeakControl>& Object::Control() {
  if (!control_) {
    control_ = std::make_shared<WeakControl>();
    control_->object = this;
  }
  return control_;
}

FramePool& FramePool::instance() {
  // Never destroyed: nodes and textures may still be released while the program exits.
  static FramePool& pool = *new FramePool;
  return pool;
}

void FramePool::Add(Object* object) {
  objects_.push_back(object);
}

void FramePool::Drain() {
  draining_.swap(objects_);
  for (Object* object : draining_) {
    object->Release();
  }
  draining_.clear();
}

}  // namespace engine
