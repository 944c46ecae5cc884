/*
 * Sends touches and back presses through TestHost and checks which layers hear them and in which
 * order. Each Probe writes its name and the phase to the log held by the fixture, so one
 * comparison covers both the receivers and their order. Probe ignores the touch position, so the
 * outcome depends on registration, priority and claims, not on where the tap lands. Some handlers
 * change the tree in the middle of a dispatch, to show that nodes stay usable inside the handler
 * and are released later.
 */
#include "engine/input/touch_dispatcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/layer.h"
#include "engine/testing/test_host.h"

namespace engine {
namespace {

// A layer that records the phases it sees and claims touches when told to.
class Probe : public Layer {
 public:
  Probe(std::string name, std::vector<std::string>* log, bool claims) : log_(log), claims_(claims) {
    SetName(std::move(name));
    SetTouchEnabled(true);
  }
  bool touchBegan(const Touch& touch) override {
    log_->push_back(Name() + ":began");
    // The hook runs before the claim is returned, so it can remove this layer first, and the
    // dispatcher then gets a claim from a layer outside the tree.
    if (onBegan) {
      onBegan();
    }
    return claims_;
  }
  void touchMoved(const Touch&) override { log_->push_back(Name() + ":moved"); }
  void touchEnded(const Touch& touch) override {
    log_->push_back(Name() + ":ended");
    if (onEnded) {
      onEnded();
    }
  }
  std::function<void()> onBegan;
  std::function<void()> onEnded;

 private:
  std::vector<std::string>* log_;
  bool claims_;
};

class Touches : public ::testing::Test {
 protected:
  Ref<Probe> Make(const char* name, bool claims) { return MakeRef<Probe>(name, &log, claims); }
  testing::TestHost host;
  // Declared after host because its initializer calls RunScene and members are initialized in
  // declaration order.
  Scene* scene = host.RunScene();
  std::vector<std::string> log;
};

TEST_F(Touches, LatestRegisteredFirstAtEqualPriorityAndParentsBeforeChildren) {
  auto table = Make("table", true);
  auto dialog = Make("dialog", true);
  auto button = Make("button", false);
  scene->AddChild(table);
  dialog->AddChild(button);
  scene->AddChild(dialog);
  host.Tap({5, 5});
  // The button enters the scene with the dialog and registers after it, so it is asked first; it
  // declines, the dialog claims and swallows, and the table is not asked.
  EXPECT_EQ(log, (std::vector<std::string>{"button:began", "dialog:began", "dialog:ended"}));

  // Lower numbers go first whatever the order; z order and visibility play no part.
  log.clear();
  table->SetTouchPriority(-1);
  table->SetVisible(false);
  dialog->SetLocalZOrder(100);
  host.Tap({5, 5});
  EXPECT_EQ(log, (std::vector<std::string>{"table:began", "table:ended"}));
}

TEST_F(Touches, UnswallowedClaimsShareTheTouchAndUnclaimedPassesOn) {
  auto below = Make("below", true);
  auto row = Make("row", true);
  scene->AddChild(below);
  scene->AddChild(row);
  // With swallowing left on, the claim of row would keep the touch from below.
  row->SetSwallowsTouches(false);
  host.TouchDown({1, 1});
  host.TouchMove({2, 2});
  host.TouchUp({2, 2});
  EXPECT_EQ(log, (std::vector<std::string>{"row:began", "below:began", "row:moved", "below:moved", "row:ended",
                                           "below:ended"}));
}

TEST_F(Touches, AHandlerMayRemoveItsPanelMidTouchAndGetsNoFurtherPhase) {
  auto panel = Make("panel", true);
  auto button = Make("button", true);
  auto later = Make("later", true);
  panel->AddChild(button);
  scene->AddChild(panel);
  WeakRef<Node> weakPanel(panel.get());
  bool stillUsable = false;
  Probe* rawButton = button.get();
  Probe* rawPanel = panel.get();
  // Raw pointers are copied in because both Refs are reset before the tap; a Ref held here would
  // make a cycle and keep the panel alive.
  button->onEnded = [&, rawButton, rawPanel] {
    rawButton->Parent()->RemoveFromParent();
    stillUsable = rawPanel->Parent() == nullptr && rawPanel->ChildCount() == 1 && rawButton->Name() == "button";
  };
  button.reset();
  panel.reset();
  host.Tap({1, 1});
  EXPECT_TRUE(stillUsable);
  EXPECT_EQ(log, (std::vector<std::string>{"button:began", "button:ended"}));
  host.Step();
  EXPECT_FALSE(weakPanel);

  // A claim by a handler that removed itself in "began" does not count: the touch passes on.
  log.clear();
  scene->AddChild(later);
  auto panel2 = Make("panel2", true);
  auto button2 = Make("button2", true);
  panel2->AddChild(button2);
  scene->AddChild(panel2);
  button2->onBegan = [&] { panel2->RemoveFromParent(); };
  host.TouchDown({1, 1});
  host.TouchUp({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"button2:began", "later:began", "later:ended"}));
}

TEST_F(Touches, PanelsKeptOutsideTheTreeTakeTouchesAgainWhenReadded) {
  auto panel = Make("panel", true);
  scene->AddChild(panel);
  panel->RemoveFromParent(false);
  host.Tap({1, 1});
  EXPECT_TRUE(log.empty());
  scene->AddChild(panel);
  host.Tap({1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"panel:began", "panel:ended"}));
}

TEST_F(Touches, OneBackPressActsOnceEvenWhenTheTopLayerLeaves) {
  struct Modal : Layer {
    explicit Modal(int* acted) : acted(acted) { SetKeypadEnabled(true); }
    void keyBackClicked() override {
      // The UI kit's rule: the topmost modal acts and leaves.
      if (Parent() != nullptr && Parent()->Children().back().get() == this) {
        ++*acted;
        RemoveFromParent();
      }
    }
    int* acted;
  };
  int acted = 0;
  auto first = MakeRef<Modal>(&acted);
  auto second = MakeRef<Modal>(&acted);
  scene->AddChild(first);
  scene->AddChild(second);
  // Once the second modal leaves, the first is topmost and would pass the same check, so handing
  // it this press as well would make acted 2.
  host.Back();
  EXPECT_EQ(acted, 1);
  EXPECT_EQ(scene->ChildCount(), 1u);
  host.Back();
  EXPECT_EQ(acted, 2);
}

}  // namespace
}  // namespace engine
