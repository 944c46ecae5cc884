/*
 * Checks that events raised by the host are queued and reach their handlers when the main queue
 * runs, on the thread that runs it. The handler is looked up at that moment and not when the event
 * is raised, so the order of SetHandler, Raise and RunPending decides what is called.
 */
#include "engine/system/host_callbacks.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/system/main_queue.h"

namespace {

using engine::HostEvent;

TEST(HostCallbacks, EventsFromAnyThreadRunOnTheMainThreadInOrder) {
  engine::HostCallbacks callbacks;
  const auto mainThread = std::this_thread::get_id();
  std::vector<std::string> seen;
  callbacks.SetHandler(HostEvent::kHeadFetched, [&](const engine::HostEventData& data) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    seen.push_back(std::to_string(data.headId) + " " + data.path);
  });
  callbacks.SetHandler(HostEvent::kEnterBackground,
                       [&](const engine::HostEventData&) { seen.push_back("background"); });

  std::thread host([&] {
    callbacks.Raise(HostEvent::kHeadFetched, {17, "/data/head17.png"});
    callbacks.Raise(HostEvent::kEnterBackground);
    callbacks.Raise(HostEvent::kShareSucceeded);  // no handler: dropped
  });
  // After the join all three events have been raised and no other thread touches seen, so the
  // checks below need no lock.
  host.join();
  EXPECT_TRUE(seen.empty()) << "nothing runs before the main queue does";
  engine::MainQueue::instance().RunPending();
  EXPECT_EQ(seen, (std::vector<std::string>{"17 /data/head17.png", "background"}));
}

TEST(HostCallbacks, TheHandlerIsTheOneSetWhenTheEventRuns) {
  auto callbacks = std::make_unique<engine::HostCallbacks>();
  int first = 0;
  int second = 0;
  callbacks->SetHandler(HostEvent::kLoginSucceeded, [&](const engine::HostEventData&) { ++first; });
  // Raised while the first handler is set but run after it was replaced, so first must stay 0.
  callbacks->Raise(HostEvent::kLoginSucceeded);
  callbacks->SetHandler(HostEvent::kLoginSucceeded, [&](const engine::HostEventData&) {
    ++second;
    // A handler may remove itself while it runs.
    callbacks->SetHandler(HostEvent::kLoginSucceeded, nullptr);
  });
  // Two events are now waiting. The first runs the second handler, which removes itself, so the
  // other event finds no handler and second ends at 1.
  callbacks->Raise(HostEvent::kLoginSucceeded);
  engine::MainQueue::instance().RunPending();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);

  callbacks->SetHandler(HostEvent::kExit, [&](const engine::HostEventData&) { ++first; });
  callbacks->Raise(HostEvent::kExit);
  // The queue outlives the callbacks object, so an event still waiting in it must not reach into
  // the destroyed one.
  callbacks.reset();
  engine::MainQueue::instance().RunPending();
  EXPECT_EQ(first, 0) << "events of a callbacks object that is gone are dropped";
}

}  // namespace
