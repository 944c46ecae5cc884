// The pot widget and the next-hand countdown, on a stepped engine with the default pack.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "engine/system/file_utils.h"
#include "engine/testing/test_host.h"
#include "games/common/next_count_down.h"
#include "games/holdem/view/gold_pool.h"
#include "support/build_paths.h"

namespace Holdem {
namespace {

// Runs a scene that can find the pack's pictures. The search path is set before any widget is
// created, because the tests end by asking the host which resources it failed to find.
class PotsTest : public ::testing::Test {
 protected:
  PotsTest() : host_({1024, 768}, false) {
    engine::FileUtils::instance().SetSearchPaths({support::PackDir()});
    scene_ = host_.RunScene();
    host_.Step(1);
  }
  engine::testing::TestHost host_;
  engine::Scene* scene_ = nullptr;
};

TEST_F(PotsTest, APotShowsItsAmountAndRebuildsItsStackWhenItChanges) {
  auto pot = CHoldemGoldPool::create(1234, false);
  ASSERT_TRUE(pot);
  scene_->AddChild(pot.get());
  EXPECT_EQ(pot->label()->String(), "1.23千");
  ASSERT_EQ(pot->chips().size(), 4u);
  EXPECT_EQ(pot->chips()[0]->PictureName(), "game/holdem/chip/chip2.png");
  // The fourth chip lies 9 above the base of 18, which is 3 for each chip under it.
  EXPECT_EQ(pot->chips()[3]->Position(), engine::Vec2(30, 18 + 9));
  const std::size_t before = pot->ChildCount();

  // 5 is too little for a chip, so the stack empties while the label still shows the amount.
  pot->setGold(5);
  EXPECT_TRUE(pot->chips().empty());
  EXPECT_EQ(pot->ChildCount(), before - 4) << "the old chips left the widget";
  EXPECT_EQ(pot->label()->String(), "5");

  auto side = CHoldemGoldPool::create(20000, true);
  ASSERT_TRUE(side);
  // One chip covers 20000, so its place is the base of the smaller side stack.
  ASSERT_EQ(side->chips().size(), 1u);
  EXPECT_EQ(side->chips()[0]->Position(), engine::Vec2(25, 15));
  EXPECT_LT(side->ContentSize().width, pot->ContentSize().width);
  EXPECT_EQ(PotOffset(0), engine::Vec2(0, 110));
  EXPECT_EQ(PotOffset(8), engine::Vec2(201, -60));
  EXPECT_TRUE(host_.MissingResources().empty());
}

// The label shows the seconds left, rounded up. After 0.5 s there are 2.5 left, shown as 3; after
// 1.5 s 1.5, shown as 2; after 2.9 s 0.1, shown as 1. At 3.2 s it has left its parent, and the Ref
// held here still lets the test ask for what remains.
TEST_F(PotsTest, TheCountdownRoundsUpAndRemovesItselfAtZero) {
  auto countdown = games::CNextCountDown::create(3);
  ASSERT_TRUE(countdown);
  scene_->AddChild(countdown.get());
  EXPECT_EQ(countdown->label()->String(), "3");
  host_.StepSeconds(0.5f);
  EXPECT_EQ(countdown->label()->String(), "3");
  host_.StepSeconds(1.0f);
  EXPECT_EQ(countdown->label()->String(), "2");
  host_.StepSeconds(1.4f);
  EXPECT_EQ(countdown->label()->String(), "1");
  ASSERT_NE(countdown->Parent(), nullptr);
  host_.StepSeconds(0.3f);
  EXPECT_EQ(countdown->Parent(), nullptr);
  EXPECT_EQ(countdown->remaining(), 0);
  EXPECT_TRUE(host_.MissingResources().empty());
}

}  // namespace
}  // namespace Holdem
