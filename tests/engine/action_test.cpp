/*
 * Runs actions on a node by stepping a test host by hand, then compares the node's state with
 * values worked out from the elapsed time. Each fixture test has its own host, running scene and
 * loose node, and the node must join the scene before its actions advance. Some tests use many
 * short frames and others one long frame, as an action has to end in the same place either way.
 * The ease curves are checked directly, without a host.
 */
#include "engine/action/action.h"

#include <gtest/gtest.h>

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/testing/test_host.h"

namespace engine {
namespace {

// The order of the members matters: scene is initialised by calling host, so host has to be
// declared first. The node starts without a parent, and each test decides when it goes on stage.
class Actions : public ::testing::Test {
 protected:
  testing::TestHost host;
  Scene* scene = host.RunScene();
  Ref<Node> node = Node::Create();
};

TEST_F(Actions, OverlappingMoveByAddUpAndMoveToEndsAtTheLastTarget) {
  scene->AddChild(node);
  node->RunAction(MoveBy::Create(1, {100, 0}));
  // Each move adds only its own change, so the two do not overwrite each other. 1.2 seconds covers
  // the longer one.
  node->RunAction(MoveBy::Create(0.5f, {0, 40}));
  host.StepSeconds(1.2f);
  EXPECT_NEAR(node->PositionX(), 100, 1e-3);
  EXPECT_NEAR(node->PositionY(), 40, 1e-3);

  node->RunAction(MoveTo::Create(0.5f, {10, 10}));
  // Both moves last equally long and aim at different points; the one started last decides where
  // the node ends.
  node->RunAction(MoveTo::Create(0.5f, {300, 200}));
  host.StepSeconds(0.6f);
  EXPECT_EQ(node->Position(), Vec2(300, 200));

  // Zero durations end at once.
  node->RunAction(MoveTo::Create(0, {1, 2}));
  host.Step();
  EXPECT_EQ(node->Position(), Vec2(1, 2));
}

TEST_F(Actions, StartedOffStageTheyWaitForTheStage) {
  node->RunAction(MoveBy::Create(1, {60, 0}));
  // Time off stage must not use up the action. After these two seconds the one-second move is
  // still whole, so half a second on stage gives 30 of 60.
  host.StepSeconds(2);
  EXPECT_EQ(node->PositionX(), 0);
  scene->AddChild(node);
  host.StepSeconds(0.5f);
  EXPECT_NEAR(node->PositionX(), 30, 1);
}

TEST_F(Actions, SequencesRunEveryCallInOrderEvenInOneLargeFrame) {
  scene->AddChild(node);
  std::vector<int> calls;
  auto sequence = Sequence::Create({Call::Create([&] { calls.push_back(1); }), Delay::Create(0.5f),
                                    Call::Create([&] { calls.push_back(2); }), MoveBy::Create(0.5f, {10, 0}),
                                    Call::Create([&] { calls.push_back(3); })});
  // One pass lasts 1 second and two passes last 2, so the single 5-second frame below takes the
  // eased repeat from start to end at once. Every call must still fire in order, and the two moves
  // of 10 add up to 20.
  node->RunAction(Ease::Out(Repeat::Create(sequence, 2), 2));
  host.Step(1, 5);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1, 2, 3}));
  EXPECT_NEAR(node->PositionX(), 20, 1e-3);
  EXPECT_EQ(node->NumberOfRunningActions(), 0u);
}

TEST_F(Actions, FadeInStartsFromZeroAndRotationIsNotWrapped) {
  scene->AddChild(node);
  node->SetOpacity(200);
  node->RunAction(FadeIn::Create(1));
  host.Step(1, 0.25f);
  // A quarter of 255 is about 64. Had the fade started from the 200 set above, the value would be
  // near 214.
  EXPECT_NEAR(node->Opacity(), 64, 1);
  node->RunAction(RepeatForever::Create(RotateBy::Create(1, 360)));
  host.StepSeconds(2.5f);
  // 2.5 turns of 360 are kept as 900, not reduced to 180.
  EXPECT_NEAR(node->Rotation(), 900, 1);
  node->StopAllActions();
  EXPECT_EQ(node->NumberOfRunningActions(), 0u);
}

TEST_F(Actions, StoppingCancelsDelayedCallbacksAndSpeedChangesWhileRunning) {
  scene->AddChild(node);
  bool called = false;
  node->RunAction(Sequence::Create({Delay::Create(1), Call::Create([&] { called = true; })}));
  host.StepSeconds(0.5f);
  // The delay is half over here, and the next second would carry it past its end if it were still
  // running.
  node->StopAllActions();
  host.StepSeconds(1);
  EXPECT_FALSE(called);

  auto speed = Speed::Create(RepeatForever::Create(MoveBy::Create(1, {10, 0})), 1);
  node->RunAction(speed);
  host.Step(1, 1);
  // The first second moves the node 10 at speed 1, the next one 30 at speed 3, which makes 40.
  speed->SetSpeed(3);
  host.Step(1, 1);
  EXPECT_NEAR(node->PositionX(), 40, 1e-3);
}

TEST_F(Actions, ACallbackMayRemoveItsNodeAndTheNodeLivesThroughIt) {
  scene->AddChild(node);
  WeakRef<Node> weak(node.get());
  bool afterwards = false;
  // Removal takes away the scene's hold on the node, so whatever runs the callback must keep it
  // alive while Parent() and Tag() are read.
  node->RunAction(Sequence::Create({Call::Create([&](Node* self) {
                                      self->RemoveFromParent();
                                      afterwards = self->Parent() == nullptr && self->Tag() == -1;
                                    }),
                                    MoveBy::Create(1, {5, 5})}));
  // Gives up the test's own reference, so that the callback's removal can really free the node.
  // The weak reference then shows that the unfinished move does not hold it.
  node.reset();
  host.Step();
  EXPECT_TRUE(afterwards);
  host.Step(3);
  EXPECT_FALSE(weak);
}

TEST_F(Actions, ReparentingWithoutCleanupKeepsTheSequenceGoing) {
  auto other = Node::Create();
  scene->AddChild(node);
  scene->AddChild(other);
  node->RunAction(Sequence::Create({Call::Create([&](Node* self) {
                                      // Passing false leaves the actions in place during the
                                      // change of parent, so the move after this call still runs
                                      // its full 50.
                                      self->RemoveFromParent(false);
                                      other->AddChild(self);
                                    }),
                                    MoveBy::Create(0.5f, {50, 0})}));
  host.StepSeconds(1);
  EXPECT_EQ(node->Parent(), other.get());
  EXPECT_NEAR(node->PositionX(), 50, 1e-3);
}

TEST(Ease, CurvesStartAndEndInPlace) {
  using Curve = Ease::Curve;
  const struct {
    Curve curve;
    float parameter;
  } cases[] = {{Curve::kIn, 4},     {Curve::kOut, 2},     {Curve::kInOut, 2},     {Curve::kExponentialOut, 0},
               {Curve::kBackIn, 0}, {Curve::kBackOut, 0}, {Curve::kBackInOut, 0}, {Curve::kElasticOut, 0.3f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Ease::Apply(c.curve, c.parameter, 0), 0, 1e-3) << static_cast<int>(c.curve);
    EXPECT_NEAR(Ease::Apply(c.curve, c.parameter, 1), 1, 1e-3) << static_cast<int>(c.curve);
  }
  // The back curves leave the range 0 to 1 on purpose: kBackIn first dips below the start, and
  // kBackOut passes the end before settling.
  EXPECT_LT(Ease::Apply(Curve::kBackIn, 0, 0.2f), 0);
  EXPECT_GT(Ease::Apply(Curve::kBackOut, 0, 0.8f), 1);
  // With parameter 4 the kIn curve is the fourth power: 0.5 * 0.5 * 0.5 * 0.5 = 0.0625.
  EXPECT_NEAR(Ease::Apply(Curve::kIn, 4, 0.5f), 0.0625f, 1e-5);
}

}  // namespace
}  // namespace engine
