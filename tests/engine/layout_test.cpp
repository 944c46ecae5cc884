/*
 * Checks layouts and bone animations built from XML text. The layout tests parse a widget tree,
 * look widgets up by name and send touches through the test host. The armature tests load
 * movements into a shared library, play them while the host steps time forward, and follow them
 * through a listener that may itself start a movement or remove the armature. Missing files and
 * names must not stop the caller.
 */
#include <gtest/gtest.h>

#include "engine/layout/armature.h"
#include "engine/layout/layout_reader.h"
#include "engine/testing/test_host.h"

namespace engine {
namespace {

TEST(LayoutReader, BuildsNamedWidgetsWithTheirVisibilityAndButtonEvents) {
  testing::TestHost host;
  auto root = ui::LayoutReader::Parse(R"(
    <layout>
      <widget type="Panel" name="root" width="400" height="300" touchEnabled="true">
        <widget type="Text" name="title" text="标题" fontSize="24" x="200" y="280"/>
        <widget type="Button" name="missing" normal="no/such.png" x="10" y="10"/>
        <widget type="Node" name="group" visible="false">
          <widget type="Text" name="inner" text="x"/>
        </widget>
      </widget>
    </layout>)",
                                      "test.csb");
  ASSERT_TRUE(root);
  ui::Widget* title = ui::FindWidget(root, "title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Text(), "标题");
  EXPECT_EQ(title->Position(), Vec2(200, 280));
  // The button's picture does not exist, but the widget is still made, so code that looks it up by
  // name does not get null.
  EXPECT_NE(ui::FindWidget(root, "missing"), nullptr);
  EXPECT_FALSE(ui::FindWidget(root, "group")->IsVisible());
  EXPECT_NE(ui::FindWidget(root, "inner"), nullptr);
  host.RunScene()->AddChild(root);
  // The text x belongs to a widget in the hidden group. FindWidget reaches it there, while
  // FindByText passes over what is not visible.
  EXPECT_EQ(host.FindByText("x"), nullptr);
  EXPECT_EQ(host.FindByText("标题"), title);

  EXPECT_FALSE(ui::LayoutReader::Parse("<layout><widget", "broken.csb"));
  EXPECT_FALSE(ui::LayoutReader::Load("no/such/layout.csb"));
}

// Both widgets take touches and the button lies on the panel. The button must get the tap alone,
// and its handler may take down the whole tree in the middle of the event.
TEST(LayoutReader, TheButtonBeforeItsSwallowingPanelAndItMayRemoveThePanel) {
  testing::TestHost host;
  host.RunScene();
  auto root = ui::LayoutReader::Parse(R"(
    <layout>
      <widget type="Panel" name="panel" width="400" height="300" touchEnabled="true">
        <widget type="Node" name="ok" x="100" y="100" width="50" height="50" touchEnabled="true"/>
      </widget>
    </layout>)",
                                      "panel.csb");
  std::vector<std::string> heard;
  ui::FindWidget(root, "panel")->AddTouchEventListener([&](ui::Widget* sender, ui::TouchEventType type) {
    heard.push_back(sender->Name());
  });
  ui::FindWidget(root, "ok")->AddTouchEventListener([&](ui::Widget* sender, ui::TouchEventType type) {
    heard.push_back(sender->Name() + std::to_string(static_cast<int>(type)));
    if (type == ui::TouchEventType::kEnded) {
      // Removes the panel that holds the sender while the sender's own handler is still running.
      sender->Parent()->RemoveFromParent();
    }
  });
  Director::instance().RunningScene()->AddChild(root);
  // Drops the test's reference, so that after the removal nothing in the test keeps the widgets
  // alive and the engine itself must hold what it still needs during the event.
  root.reset();
  host.Tap({120, 120});
  // The tap arrives as events 0 and 2 at the button, and the panel's listener adds nothing.
  EXPECT_EQ(heard, (std::vector<std::string>{"ok0", "ok2"}));
  host.Step();
  EXPECT_EQ(Director::instance().RunningScene()->ChildCount(), 0u);
}

// At 10 frames a second, once lasts 10 / 10 = 1 s and moves the bone from 0 to 100, while spin
// lasts 5 / 10 = 0.5 s, turns it to 90 degrees and repeats.
constexpr const char* kAnimation = R"(
  <animation>
    <armature name="flash" fps="10">
      <bone name="spark"/>
      <movement name="once" frames="10">
        <track bone="spark"><key frame="0" x="0"/><key frame="10" x="100"/></track>
      </movement>
      <movement name="spin" frames="5" loop="true">
        <track bone="spark"><key frame="0" rotation="0"/><key frame="5" rotation="90"/></track>
      </movement>
    </armature>
  </animation>)";

TEST(Armature, EventsLoopsAndCountedLoads) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  auto& manager = ArmatureLibrary::instance();
  ASSERT_TRUE(manager.AddFromText(kAnimation, "flash.csb"));
  // The same file is loaded a second time on purpose. Loads are counted, so it takes two calls of
  // RemoveFile to unload it.
  ASSERT_TRUE(manager.AddFromText(kAnimation, "flash.csb"));
  auto armature = Armature::Create("flash");
  ASSERT_FALSE(armature->IsEmpty());
  scene->AddChild(armature);
  std::vector<std::string> events;
  armature->SetMovementListener([&](Armature* a, MovementEvent event, const std::string& movement) {
    events.push_back(movement + ":" + std::to_string(static_cast<int>(event)));
    // The next movement is started from inside the listener, and for once alone, so that the loop
    // events of spin do not start it again.
    if (movement == "once") {
      a->Play("spin");
    }
  });
  armature->Play("once");
  host.StepSeconds(0.5f);
  // Half a second is frame 5 of 10, so x stands halfway between 0 and 100.
  EXPECT_NEAR(armature->Bone("spark")->PositionX(), 50, 1);
  host.StepSeconds(0.6f);
  // 1.1 s have now passed. The movement once ended at 1 s with event 1, and spin has not yet
  // completed a round.
  EXPECT_EQ(events, (std::vector<std::string>{"once:1"}));
  host.StepSeconds(1.0f);
  // A round of spin takes 0.5 s, so two of them end within this further second, and each gives
  // event 2.
  EXPECT_EQ(events, (std::vector<std::string>{"once:1", "spin:2", "spin:2"}));
  // Once (0) holds the last frame.
  armature->Play("spin", 0);
  // One second is twice the length of spin. The 0 overrides the loop in the file, so the bone
  // stays at 90 and does not start over.
  host.StepSeconds(1);
  EXPECT_NEAR(armature->Bone("spark")->Rotation(), 90, 1e-3);

  manager.RemoveFile("flash.csb");
  // One load is still counted, so the animation must be found until the second removal.
  EXPECT_NE(manager.Find("flash"), nullptr);
  manager.RemoveFile("flash.csb");
  EXPECT_EQ(manager.Find("flash"), nullptr);
  // The armature made before the unload still plays.
  events.clear();
  armature->Play("once");
  // Long enough for once to end at 1 s, but spin then has about 0.1 s, too little for a loop
  // event.
  host.StepSeconds(1.1f);
  EXPECT_EQ(events, (std::vector<std::string>{"once:1"}));
}

// Code that waits for a movement to end must not wait for ever because an animation is missing. An
// empty armature therefore reports completion when it is told to play.
TEST(Armature, AnUnknownNameOrMovementStillCompletes) {
  testing::TestHost host;
  Scene* scene = host.RunScene();
  EXPECT_FALSE(ArmatureLibrary::instance().AddFile("no/such/animation.csb"));
  auto armature = Armature::Create("never_loaded");
  ASSERT_TRUE(armature);
  EXPECT_TRUE(armature->IsEmpty());
  scene->AddChild(armature);
  int completed = 0;
  armature->SetMovementListener([&](Armature* a, MovementEvent event, const std::string&) {
    completed += event == MovementEvent::kComplete;
    // The armature leaves its parent from within its own listener, which must neither fail nor
    // bring a second completion.
    a->RemoveFromParent();
  });
  armature->Play("play");
  host.Step();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(armature->Parent(), nullptr);
}

}  // namespace
}  // namespace engine
