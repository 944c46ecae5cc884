#include "ui/top_node_registry.h"

#include "engine/scene/layer.h"
#include "ui_fixture.h"

namespace ui {
namespace {

// A registry of its own for each test, with the touch registry's or the back-key registry's rule.
struct Registry : TopNodeRegistry {
  explicit Registry(bool touch) : TopNodeRegistry(touch) {}
};

class RegistryTest : public testing::UiTest {
 protected:
  engine::Ref<engine::Node> Child(engine::Node* parent, int z = 0) {
    auto node = engine::Layer::Create();
    parent->AddChild(node, z);
    return node;
  }
};

TEST_F(RegistryTest, SiblingsByZThenArrivalAndVisibilityOnlyForTouches) {
  Registry touch(true);
  Registry back(false);
  auto low = Child(scene_, 5);
  auto high = Child(scene_, 7);
  auto later = Child(scene_, 7);
  EXPECT_EQ(touch.selectItem(low, high), high.get());
  EXPECT_EQ(touch.selectItem(high, low), high.get());
  // Equal z: the one added later wins.
  EXPECT_EQ(touch.selectItem(later, high), later.get());
  EXPECT_EQ(touch.selectItem(nullptr, low), low.get());
  EXPECT_EQ(touch.selectItem(low, nullptr), low.get());
  EXPECT_EQ(touch.selectItemWithSameParent(low, low), nullptr);

  later->SetVisible(false);
  EXPECT_EQ(touch.selectItem(later, low), low.get());
  EXPECT_EQ(back.selectItem(later, low), later.get());
  // An invisible parent does not make its child lose to the parent.
  auto inner = Child(later);
  EXPECT_EQ(touch.selectItem(later, inner), inner.get());
}

TEST_F(RegistryTest, AncestorsAndTreesDecideAcrossParents) {
  Registry touch(true);
  auto table = Child(scene_);
  auto behind = Child(table, -1);
  auto panel = Child(table, 0);
  // A child behind its parent loses to it; one at z 0 or above wins.
  EXPECT_EQ(touch.selectItem(table, behind), table.get());
  EXPECT_EQ(touch.selectItem(behind, table), table.get());
  EXPECT_EQ(touch.selectItem(table, panel), panel.get());
  EXPECT_EQ(touch.selectItem(panel, table), panel.get());

  // Cousins: their branches under the common ancestor decide.
  auto left = Child(scene_, 3);
  auto right = Child(scene_, 2);
  auto deepLeft = Child(Child(left));
  auto deepRight = Child(right, 50);
  EXPECT_EQ(touch.selectItem(deepLeft, deepRight), deepLeft.get());
  EXPECT_EQ(touch.selectItem(deepRight, deepLeft), deepLeft.get());

  // A node outside the running scene loses to one inside it, whichever comes first.
  auto loose = engine::Layer::Create();
  EXPECT_EQ(touch.selectItem(loose, panel), panel.get());
  EXPECT_EQ(touch.selectItem(panel, loose), panel.get());
  // Two nodes without a parent are two trees, not siblings: the second wins.
  auto other = engine::Layer::Create();
  EXPECT_EQ(touch.selectItem(loose, other), other.get());
  EXPECT_EQ(touch.selectItem(other, loose), loose.get());
}

TEST_F(RegistryTest, TopIsReusedFor50MillisecondsUnlessItLeaves) {
  Registry touch(true);
  EXPECT_EQ(touch.getTopItem(), nullptr);
  auto first = Child(scene_);
  touch.addItem(first);
  EXPECT_EQ(touch.getTopItem(), first.get());
  auto second = Child(scene_);
  touch.addItem(second);
  touch.addItem(second);
  EXPECT_EQ(touch.Count(), 2u);
  // Too soon: the earlier pick stands.
  host_.Step(1);
  EXPECT_EQ(touch.getTopItem(), first.get());
  Settle();
  EXPECT_EQ(touch.getTopItem(), second.get());
  // Unregistering the pick forces a new one at once.
  auto third = Child(scene_);
  touch.addItem(third);
  touch.removeItem(second);
  EXPECT_EQ(touch.getTopItem(), third.get());
  touch.removeItem(third);
  touch.removeItem(first);
  EXPECT_EQ(touch.getTopItem(), nullptr);
}

}  // namespace
}  // namespace ui
