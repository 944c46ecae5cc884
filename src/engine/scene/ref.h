// The engine's one counted handle: an intrusive count on every engine object, a weak handle, and frame-end release.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Object;

// What a weak handle watches: cleared when the object goes.
struct WeakControl {
  Object* object = nullptr;
};

// Base of everything the engine counts. Objects start with no owner; a Ref takes one.
class Object {
 public:
  Object() { live_.fetch_add(1, std::memory_order_relaxed); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  void Retain() { ++refs_; }
  void Release() {
    if (--refs_ == 0) {
#ifndef __clang_analyzer__
      // Left out of static analysis, which cannot follow the count and takes every release for the last.
      delete this;
#endif
    }
  }
  int RefCount() const {
    return refs_;
  }
  // Engine objects alive in the process: nodes, actions, textures and the rest.
  static long LiveCount() {
    return live_.load(std::memory_order_relaxed);
  }

  // The shared control block behind weak handles, made on first use.
  const std::shared_ptr<WeakControl>& Control();

 protected:
  virtual ~Object();

 private:
  int refs_ = 0;
  static inline std::atomic<long> live_{0};
  std::shared_ptr<WeakControl> control_;
};

// A counted handle. Copying retains, destroying releases; a null handle is allowed everywhere.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : object_(object) {
    if (object_ != nullptr) {
      object_->Retain();
    }
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <typename U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
  ~Ref() { reset(); }

  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  void reset() {
    if (T* old = std::exchange(object_, nullptr)) {
      old->Release();
    }
  }
  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  operator T*() const { return object_; }

 private:
  T* object_ = nullptr;
};

// A pointer to an object that can go away first: null once it has.
template <typename T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(T* object) {
    if (object != nullptr) {
      control_ = object->Control();
    }
  }
  WeakRef(const Ref<T>& object) : WeakRef(object.get()) {}

  T* get() const { return control_ ? static_cast<T*>(control_->object) : nullptr; }
  Ref<T> lock() const { return Ref<T>(get()); }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { control_.reset(); }

 private:
  std::shared_ptr<WeakControl> control_;
};

// Objects made during a frame and held here until the frame ends, so that a fresh object nobody keeps lives that long.
class FramePool {
 public:
  static FramePool& instance();
  void Add(Object* object);
  // Releases everything added so far; objects added while this runs wait for the next call.
  void Drain();
  std::size_t Size() const { return objects_.size(); }

 private:
  std::vector<Object*> objects_;
  std::vector<Object*> draining_;
};

// Makes an object, hands it to the frame's pool and returns a handle to it.
template <typename T, typename... Args>
Ref<T> MakeRef(Args&&... args) {
  Ref<T> object(new T(std::forward<Args>(args)...));
  object->Retain();
  FramePool::instance().Add(object.get());
  return object;
}

}  // namespace engine
