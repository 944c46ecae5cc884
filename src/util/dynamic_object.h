// A holder that makes its object on first request and destroys it with itself.
#pragma once

#include <memory>

namespace Tavik {

// Makes and destroys the objects of a DynamicObjectT with new and delete.
template <class T>
struct ObjectFactoryWithNewT {
  static T* Create() { return new T(); }
  static void Destroy(T* object) { delete object; }
};

template <class T, class Factory = ObjectFactoryWithNewT<T>>
class DynamicObjectT {
 public:
  DynamicObjectT() = default;
  DynamicObjectT(const DynamicObjectT&) = delete;
  DynamicObjectT& operator=(const DynamicObjectT&) = delete;

  // The held object, made by the factory when there is none yet.
  T& CheckExists() {
    if (!object_) {
      object_.reset(Factory::Create());
    }
    return *object_;
  }

 private:
  struct Destroyer {
    void operator()(T* object) const { Factory::Destroy(object); }
  };

  std::unique_ptr<T, Destroyer> object_;
};

}  // namespace Tavik
