// A base that gives a class its one process-wide instance, for classes that also derive from another base.
#pragma once

namespace Tavik {

// Used as `class Events : public SingletonTraitsT<Events, EventDispatcher>`: Events is a Base, and
// Events::instance() is the one Events, made on first use and destroyed at process exit.
template <class T, class Base>
class SingletonTraitsT : public Base {
 public:
  using Base::Base;

  static T& instance() {
    static T object;
    return object;
  }
};

}  // namespace Tavik
