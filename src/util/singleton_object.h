// One process-wide object of a class, made on first use and destroyed at process exit.
#pragma once

namespace Tavik {

// SingletonObjectT<RoomList>::instance() is the one RoomList. Construction is thread-safe; objects are destroyed
// at exit in the reverse order of their construction.
template <class T>
class SingletonObjectT {
 public:
  SingletonObjectT() = delete;

  static T& instance() {
    static T object;
    return object;
  }
};

}  // namespace Tavik
