#include "engine/scene/director.h"

#include <gtest/gtest.h>

#include "engine/action/composite_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/testing/test_host.h"

namespace engine {
namespace {

struct Recorder : Scene {
  Recorder(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
  void OnEnter() override {
    Scene::OnEnter();
    log->push_back(name + ":enter");
  }
  void OnExit() override {
    log->push_back(name + ":exit");
    Scene::OnExit();
  }
  std::string name;
  std::vector<std::string>* log;
};

TEST(Director, ReplacementWaitsForTheNextFrameAndTheOldSceneExitsFirst) {
  std::vector<std::string> log;  // outlives the scenes, which write to it as they leave
  testing::TestHost host;
  Director& director = Director::instance();
  EXPECT_EQ(director.RunningScene(), nullptr);
  auto lobby = MakeRef<Recorder>("lobby", &log);
  director.RunWithScene(lobby);
  auto table = MakeRef<Recorder>("table", &log);
  director.ReplaceScene(table);
  EXPECT_EQ(director.RunningScene(), lobby.get());
  host.Step();
  EXPECT_EQ(director.RunningScene(), table.get());
  EXPECT_EQ(log, (std::vector<std::string>{"lobby:enter", "lobby:exit", "table:enter"}));
}

// Two replacements before a frame (two answers of a server in one read): the first scene never enters, and what it
// set going when it was built (an endless action) goes with it instead of holding it for ever.
TEST(Director, AScenePassedOverBeforeItEnteredIsCleanedUp) {
  std::vector<std::string> log;
  testing::TestHost host;
  Director& director = Director::instance();
  director.RunWithScene(MakeRef<Recorder>("lobby", &log));
  WeakRef<Node> spinner;
  {
    auto first = MakeRef<Recorder>("first", &log);
    auto node = MakeRef<Node>();
    node->RunAction(RepeatForever::Create(MoveBy::Create(1, {10, 0})));
    first->AddChild(node);
    spinner = node.get();
    director.ReplaceScene(first);
  }
  director.ReplaceScene(MakeRef<Recorder>("second", &log));
  host.Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"lobby:enter", "lobby:exit", "second:enter"}));
  EXPECT_FALSE(spinner) << "the passed-over scene's node is still held";
}

TEST(Director, NoBorderDesignResolutionAndOrientationSwap) {
  testing::TestHost host({1280, 720});
  Director& director = Director::instance();
  director.SetFrameSize({1600, 1200});
  // Scale 1.25 (fills the height... and more): max(1600/1280, 1200/720) = 1.6667.
  EXPECT_NEAR(director.FrameScale(), 1200.0f / 720, 1e-4);
  EXPECT_NEAR(director.VisibleSize().width, 1600 / (1200.0f / 720), 1e-2);
  EXPECT_FLOAT_EQ(director.VisibleSize().height, 720);
  const Vec2 centre = director.ScreenToWorld({800, 600});
  EXPECT_NEAR(centre.x, 640, 1e-3);
  EXPECT_NEAR(centre.y, 360, 1e-3);
  const Vec2 back = director.WorldToScreen({640, 360});
  EXPECT_NEAR(back.x, 800, 1e-3);
  director.SwapOrientation();
  EXPECT_EQ(director.FrameSize(), Size(1200, 1600));
}

}  // namespace
}  // namespace engine
