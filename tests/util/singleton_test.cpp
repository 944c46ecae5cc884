#include <gtest/gtest.h>

#include "util/dynamic_object.h"
#include "util/event_dispatcher.h"
#include "util/singleton_object.h"
#include "util/singleton_traits.h"

namespace {

int constructed = 0;

struct Counted {
  Counted() { ++constructed; }
  int value = 0;
};

TEST(Singleton, ObjectIsMadeOnceOnFirstUse) {
  const int before = constructed;
  Counted& first = Tavik::SingletonObjectT<Counted>::instance();
  first.value = 7;
  EXPECT_EQ(&Tavik::SingletonObjectT<Counted>::instance(), &first);
  EXPECT_EQ(Tavik::SingletonObjectT<Counted>::instance().value, 7);
  EXPECT_EQ(constructed, before + 1);
}

// A process-wide bus, as a game keeps one.
class Bus : public Tavik::SingletonTraitsT<Bus, Tavik::EventDispatcher> {};

TEST(Singleton, TraitsGiveTheBaseItsOneInstance) {
  Tavik::EventDispatcher& bus = Bus::instance();
  EXPECT_EQ(&bus, &Bus::instance());
  int calls = 0;
  const int id = bus.AddListener(
      7, [&](int, int, long long, long long) { ++calls; }, 0);
  Bus::instance().DispatchEvent(7, 0, 0);
  EXPECT_EQ(calls, 1);
  bus.RemoveListener(id);
}

struct Tracked {
  static inline int alive = 0;
  Tracked() { ++alive; }
  ~Tracked() { --alive; }
};

TEST(Singleton, DynamicObjectIsMadeOnRequestAndDiesWithItsHolder) {
  {
    Tavik::DynamicObjectT<Tracked> holder;
    EXPECT_EQ(Tracked::alive, 0);
    Tracked& made = holder.CheckExists();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(&holder.CheckExists(), &made);
    EXPECT_EQ(Tracked::alive, 1);
  }
  EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
