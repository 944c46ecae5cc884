/*
 * Drives an engine scene frame by frame through TestHost and checks when node timers fire, what
 * elapsed time they receive and when they end. The tests choose the frame length, so the expected
 * counts and times follow from arithmetic and not from the real clock. Timers run only while their
 * node is in the running scene, so each test decides when the node enters and leaves it.
 */
#include "engine/scene/scheduler.h"

#include <gtest/gtest.h>

#include "engine/testing/test_host.h"

namespace engine {
namespace {

TEST(Scheduler, TimersWaitForTheStageRepeatAndStopWithCleanup) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  auto node = Node::Create();
  int ticks = 0;
  int once = 0;
  std::vector<float> elapsed;
  node->Schedule(
      "tick", [&](float dt) { ++ticks; }, 0.1f);
  node->ScheduleOnce(
      "once", [&](float) { ++once; }, 0.25f);
  node->Schedule(
      "short", [&](float dt) { elapsed.push_back(dt); }, 0.001f, 2);
  host.StepSeconds(1);
  EXPECT_EQ(ticks, 0);
  scene->AddChild(node);
  // Twenty frames: the 0.1 s timer fires on every second one, and the second spent outside the
  // scene adds no calls.
  host.StepSeconds(1, 0.05f);
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(once, 1);
  // A timer shorter than a frame fires once a frame with the real time; repeat 2 means three calls.
  EXPECT_EQ(elapsed, (std::vector<float>{0.05f, 0.05f, 0.05f}));
  // Removal with the default argument drops the timers, so adding the node again does not revive
  // them.
  node->RemoveFromParent();
  scene->AddChild(node);
  host.StepSeconds(1, 0.05f);
  EXPECT_EQ(ticks, 10);
}

TEST(Scheduler, TheFirstCallComesAtTheDelayOrAnIntervalOnWithoutOne) {
  struct Case {
    float interval;
    float delay;
    std::vector<float> calls;  // seconds after scheduling
  };
  const Case cases[] = {
      {1, 0, {1, 2, 3}},
      {1, 1, {1, 2, 3}},
      {1, 2.5f, {2.5f, 3.5f}},
      {2, 0.5f, {0.5f, 2.5f}},
  };
  for (const Case& c : cases) {
    testing::TestHost host;
    Scene* scene = host.RunScene();
    auto node = Node::Create();
    scene->AddChild(node);
    std::vector<float> calls;
    std::vector<float> dts;
    const double start = host.Now();
    node->Schedule(
        "t",
        [&](float dt) {
          calls.push_back(static_cast<float>(host.Now() - start));
          dts.push_back(dt);
        },
        c.interval, Node::kRepeatForever, c.delay);
    // Frames of an eighth of a second, so that every time here falls on a frame.
    host.StepSeconds(c.calls.back() + 0.0625f, 0.125f);
    // Must stop here on a mismatch, as the loop below uses the same index for both lists.
    ASSERT_EQ(calls.size(), c.calls.size()) << "every " << c.interval << " s after " << c.delay << " s";
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_NEAR(calls[i], c.calls[i], 0.01) << "every " << c.interval << " s after " << c.delay << " s";
      // The first dt covers the whole wait and later ones the gap between calls: interval 2 with
      // delay 0.5 gives 0.5, then 2.
      EXPECT_NEAR(dts[i], i == 0 ? c.calls[0] : c.calls[i] - c.calls[i - 1], 0.01);
    }
  }
}

TEST(Scheduler, ACallbackMayUnscheduleItselfOrRemoveItsNode) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  auto node = Node::Create();
  scene->AddChild(node);
  int calls = 0;
  node->Schedule("self", [&](float) {
    if (++calls == 3) {
      node->Unschedule("self");
    }
  });
  host.Step(10);
  EXPECT_EQ(calls, 3);

  Node* raw = node.get();
  // From here the tree keeps the node alive, so the callback below removes its own node while it
  // is running.
  node.reset();
  bool usable = false;
  raw->ScheduleOnce(
      "bye",
      [&](float) {
        raw->RemoveFromParent();
        usable = raw->Parent() == nullptr && !raw->IsScheduled("bye");
      },
      0);
  WeakRef<Node> weak(raw);
  host.Step();
  EXPECT_TRUE(usable);
  host.Step();
  EXPECT_FALSE(weak);
}

TEST(Scheduler, PerFrameUpdateGetsTheFrameTime) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  struct Counter : Node {
    float total = 0;
    void Update(float dt) override { total += dt; }
  };
  auto counter = MakeRef<Counter>();
  counter->ScheduleUpdate();
  scene->AddChild(counter);
  host.Step(4, 0.25f);
  EXPECT_FLOAT_EQ(counter->total, 1);
  counter->UnscheduleUpdate();
  host.Step(4, 0.25f);
  EXPECT_FLOAT_EQ(counter->total, 1);
}

}  // namespace
}  // namespace engine
