#include "util/event_dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "util/listener_id.h"

namespace {

using Tavik::EventDispatcher;

constexpr int kEvent = 10030011;
constexpr int kOther = 200000001;

// Records which listeners ran, by name, in order.
class Dispatch : public ::testing::Test {
 protected:
  // A listener that records its name and then does whatever `then` says.
  EventDispatcher::Listener Named(std::string name, std::function<void()> then = {}) {
    return [this, name = std::move(name), then = std::move(then)](int, int, long long, long long) {
      calls.push_back(name);
      if (then) {
        then();
      }
    };
  }

  int Add(const std::string& name, int priority, std::function<void()> then = {}) {
    return dispatcher.AddListener(kEvent, Named(name, std::move(then)), priority);
  }

  std::vector<std::string> Run(int event = kEvent) {
    calls.clear();
    dispatcher.DispatchEvent(event, 0, 0);
    return calls;
  }

  using Names = std::vector<std::string>;
  EventDispatcher dispatcher;
  Names calls;
};

TEST_F(Dispatch, DescendingPriorityThenOrderOfAdding) {
  Add("0a", 0);
  Add("5a", 5);
  Add("0b", 0);
  Add("-2", -2);
  Add("5b", 5);
  EXPECT_EQ(Run(), (Names{"5a", "5b", "0a", "0b", "-2"}));

  // Placed from the front (positive) and from the back (zero or below) alike.
  Add("3", 3);
  Add("-2b", -2);
  Add("7", 7);
  Add("-9", -9);
  EXPECT_EQ(Run(), (Names{"7", "5a", "5b", "3", "0a", "0b", "-2", "-2b", "-9"}));
}

TEST_F(Dispatch, ZeroGoesBeforeALoneNegativeListener) {
  Add("-2", -2);
  Add("0", 0);
  EXPECT_EQ(Run(), (Names{"0", "-2"}));
}

TEST_F(Dispatch, PassesEventListenerIdAndArguments) {
  std::vector<long long> seen;
  const int id = dispatcher.AddListener(
      kOther,
      [&](int event, int listener, long long a, long long b) {
        seen = {event, listener, a, b};
      },
      0);
  dispatcher.DispatchEvent(kOther, -1LL << 40, 7);
  EXPECT_EQ(seen, (std::vector<long long>{kOther, id, -1LL << 40, 7}));
  EXPECT_EQ(Run(), Names{});  // another event, never listened to
}

TEST_F(Dispatch, IdsStartAtOneAndUnknownIdsAreNotRemoved) {
  EXPECT_EQ(Add("a", 0), 1);
  EXPECT_EQ(Add("b", 0), 2);
  EXPECT_EQ(dispatcher.AddListener(kOther, Named("c"), 0), 3);
  EXPECT_FALSE(dispatcher.RemoveListener(4));
  EXPECT_TRUE(dispatcher.RemoveListener(1));
  EXPECT_FALSE(dispatcher.RemoveListener(1));
  EXPECT_EQ(Run(), Names{"b"});
  EXPECT_EQ(Add("d", 0), 4);  // ids are not reused while the count goes up
}

TEST(ListenerId, WrapsToOneAndSkipsIdsInUse) {
  struct Case {
    int last;
    std::set<int> used;
    int expected;
  };
  const Case cases[] = {
      {0, {}, 1},
      {41, {}, 42},
      {41, {42, 43}, 44},
      {INT_MAX - 1, {}, INT_MAX},
      {INT_MAX, {}, 1},
      {INT_MAX, {1, 2, 4}, 3},
      {INT_MAX - 1, {INT_MAX, 1}, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Tavik::next_listener_id(c.last, [&](int id) { return c.used.contains(id); }), c.expected)
        << "after " << c.last;
  }
}

TEST_F(Dispatch, ListenerRemovingItselfRunsToTheEndOfItsCall) {
  int self = 0;
  // Enough text to live on the heap: the sanitizer sees it if the listener is destroyed while it runs.
  const std::string state = "a listener's own captured state, read after it removed itself";
  std::string seen;
  self = dispatcher.AddListener(
      kEvent,
      [&, state](int, int, long long, long long) {
        calls.push_back("self");
        dispatcher.RemoveListener(self);
        seen = state;
      },
      0);
  Add("next", 0);
  EXPECT_EQ(Run(), (Names{"self", "next"}));
  EXPECT_EQ(seen, state);
  EXPECT_EQ(Run(), Names{"next"});
}

TEST_F(Dispatch, RemovedNextListenerIsSkipped) {
  int next = 0;
  Add("first", 0, [&] { dispatcher.RemoveListener(next); });
  next = Add("next", 0);
  Add("last", 0);
  EXPECT_EQ(Run(), (Names{"first", "last"}));
}

TEST_F(Dispatch, ListenerAddedDuringDispatchRunsOnlyWhenItLandsAfterTheNextOne) {
  // The list is (5, 3): the new 0 lands after 3, the listener still to come.
  bool added = false;
  Add("5", 5, [&] {
    if (!added) {
      added = true;
      Add("new 0", 0);
    }
  });
  Add("3", 3);
  EXPECT_EQ(Run(), (Names{"5", "3", "new 0"}));
}

TEST_F(Dispatch, ListenerAddedBehindTheRunningOneWaitsForTheNextDispatch) {
  const struct {
    const char* name;
    int existing;  // priority of a second listener, or INT_MIN for none
    int added;
  } cases[] = {
      {"alone, added at the end", INT_MIN, 0},
      {"added directly behind the running one", -5, 0},
      {"added at the end while the last one runs", 9, 0},
  };
  for (const auto& c : cases) {
    EventDispatcher d;
    Names order;
    bool added = false;
    d.AddListener(
        kEvent,
        [&](int, int, long long, long long) {
          order.push_back("5");
          if (!added) {
            added = true;
            d.AddListener(
                kEvent, [&](int, int, long long, long long) { order.push_back("new"); }, c.added);
          }
        },
        5);
    if (c.existing != INT_MIN) {
      d.AddListener(
          kEvent, [&](int, int, long long, long long) { order.push_back("other"); }, c.existing);
    }
    d.DispatchEvent(kEvent, 0, 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), "new"), 0) << c.name;
    order.clear();
    d.DispatchEvent(kEvent, 0, 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), "new"), 1) << c.name;
  }
}

TEST_F(Dispatch, NestedDispatchCompletesAndTheOuterOneResumes) {
  int depth = 0;
  int removed = 0;
  Add("outer", 2, [&] {
    if (depth++ == 0) {
      dispatcher.DispatchEvent(kOther, 0, 0);
      dispatcher.DispatchEvent(kEvent, 0, 0);
    }
  });
  dispatcher.AddListener(kOther, Named("other"), 0);
  Add("middle", 1, [&] { dispatcher.RemoveListener(removed); });
  removed = Add("removed by the inner dispatch", 0);
  Add("last", -1);
  // The inner dispatch of kEvent removes a listener that the outer one was still to call: the outer skips it.
  EXPECT_EQ(Run(), (Names{"outer", "other", "outer", "middle", "last", "middle", "last"}));
}

TEST(DispatchDestroy, ListenerDestroyingTheDispatcherEndsEveryDispatchInProgress) {
  auto dispatcher = std::make_unique<EventDispatcher>();
  std::vector<std::string> calls;
  const std::string state = "state captured by the listener that destroys its dispatcher";
  std::string seen;
  dispatcher->AddListener(
      kEvent,
      [&](int, int, long long, long long) {
        calls.push_back("outer");
        dispatcher->DispatchEvent(kOther, 0, 0);
      },
      1);
  dispatcher->AddListener(
      kEvent, [&](int, int, long long, long long) { calls.push_back("after outer"); }, 0);
  dispatcher->AddListener(
      kOther,
      [&, state](int, int, long long, long long) {
        calls.push_back("destroyer");
        dispatcher.reset();
        seen = state;
      },
      0);
  dispatcher->AddListener(
      kOther, [&](int, int, long long, long long) { calls.push_back("after destroyer"); }, 0);
  dispatcher->DispatchEvent(kEvent, 0, 0);
  EXPECT_EQ(dispatcher, nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "destroyer"}));
  EXPECT_EQ(seen, state);
}

TEST_F(Dispatch, UnlinkedHostsListenersAreNeverCalledAndGoAtTheirNextDispatch) {
  EventDispatcher::WeakHost host;
  const int a = dispatcher.AddListener(kEvent, Named("hosted a"), &host, 0);
  const int b = dispatcher.AddListener(kOther, Named("hosted b"), &host, 0);
  Add("free", 0);
  EXPECT_EQ(Run(), (Names{"hosted a", "free"}));

  host.Unlink();
  EXPECT_EQ(Run(), Names{"free"});
  EXPECT_FALSE(dispatcher.RemoveListener(a));  // dropped by that dispatch
  EXPECT_TRUE(dispatcher.RemoveListener(b));   // its event was not dispatched: still listed, never called

  // A host can be used again after Unlink.
  dispatcher.AddListener(kEvent, Named("hosted again"), &host, 0);
  EXPECT_EQ(Run(), (Names{"free", "hosted again"}));
}

TEST_F(Dispatch, ListenersOfUnlinkedHostsOnEventsThatNeverComeAgainDoNotPileUp) {
  // A table's listeners for its own game's messages, a hundred tables one after another: their events never come
  // again once each table has gone.
  Add("free", 0);
  for (int table = 0; table < 100; ++table) {
    EventDispatcher::WeakHost host;
    for (int message = 0; message < 20; ++message) {
      dispatcher.AddListener(kOther + table * 100 + message, Named("table"), &host, 0);
    }
  }
  EXPECT_LT(dispatcher.ListenerCount(), 200u);
  EXPECT_EQ(dispatcher.LiveListenerCount(), 1u) << "the dead ones not yet dropped are not live";
  EXPECT_EQ(Run(), Names{"free"}) << "the live listener stays";

  // Live hosts lose nothing however many are added.
  EventDispatcher::WeakHost live;
  for (int i = 0; i < 300; ++i) {
    dispatcher.AddListener(kEvent, Named("live"), &live, 0);
  }
  EXPECT_EQ(Run().size(), 301u);
}

TEST_F(Dispatch, UnlinkDuringDispatchStopsTheHostInEveryDispatchInProgress) {
  EventDispatcher::WeakHost host;
  bool nested = false;
  Add("first", 2, [&] {
    if (!nested) {
      nested = true;
      dispatcher.DispatchEvent(kOther, 0, 0);
    }
  });
  dispatcher.AddListener(kOther, Named("unlinker", [&] { host.Unlink(); }), 0);
  dispatcher.AddListener(kOther, Named("hosted other"), &host, -1);
  dispatcher.AddListener(kEvent, Named("hosted"), &host, 0);
  EXPECT_EQ(Run(), (Names{"first", "unlinker"}));
}

TEST_F(Dispatch, DestroyingAHostUnlinksIt) {
  auto host = std::make_unique<EventDispatcher::WeakHost>();
  dispatcher.AddListener(kEvent, Named("hosted"), host.get(), 0);
  Add("free", 0);
  host.reset();
  EXPECT_EQ(Run(), Names{"free"});
}

TEST_F(Dispatch, ResetRemovesEverythingAndEndsDispatchesInProgress) {
  const int first = Add("resetter", 1, [&] { dispatcher.reset(); });
  Add("after", 0);
  EXPECT_EQ(Run(), Names{"resetter"});
  EXPECT_EQ(Run(), Names{});
  EXPECT_FALSE(dispatcher.RemoveListener(first));
  Add("new", 0);
  EXPECT_EQ(Run(), Names{"new"});
}

TEST_F(Dispatch, ThrowingListenerLeavesTheDispatcherUsable) {
  const int empty = dispatcher.AddListener(kEvent, EventDispatcher::Listener{}, 1);  // calling it throws
  const int later = Add("later", 0);
  EXPECT_THROW(Run(), std::bad_function_call);
  // The abandoned dispatch no longer steers removals or later dispatches.
  EXPECT_TRUE(dispatcher.RemoveListener(later));
  EXPECT_TRUE(dispatcher.RemoveListener(empty));
  Add("fresh", 0);
  Add("thrower", -1, [] { throw std::runtime_error("handler failed"); });
  EXPECT_THROW(Run(), std::runtime_error);
  EXPECT_EQ(calls, (Names{"fresh", "thrower"}));
}

}  // namespace
