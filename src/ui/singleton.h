// One object of a class, made with new on first use and never destroyed, so that it outlives every other static.
#pragma once

namespace ui {

template <class T>
class Singleton {
 public:
  static T* getInstance() {
    if (t == nullptr) {
      t = new T();
    }
    return t;
  }
  static inline T* t = nullptr;
};

}  // namespace ui
