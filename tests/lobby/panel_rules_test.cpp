// The panels' pure rules: the task order, the reward amounts, the activity logos and the stars' delays.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/system/random.h"
#include "lobby/huodong_item.h"
#include "lobby/mission_layer.h"
#include "lobby/shou_chong_layer.h"

namespace {

// Builds a task from just the four fields the ordering tests vary.
plovex::QVM_TASK Task(int id, int sortValue, bool done, bool ready) {
  plovex::QVM_TASK task;
  task.id = id;
  task.sortValue = sortValue;
  task.done = done;
  task.ready = ready;
  return task;
}

// Ids from the lowest on screen to the highest.
std::vector<int> DrawnFromBottom(std::vector<plovex::QVM_TASK> tasks) {
  // The comparator takes pointers. They point into the by-value parameter, which is not resized,
  // and the ids are copied out before it goes.
  std::vector<const plovex::QVM_TASK*> order;
  for (const auto& task : tasks) {
    order.push_back(&task);
  }
  // The comparator puts first what is drawn lowest, so the result reads from the bottom up.
  std::sort(order.begin(), order.end(), CMissionLayer::CompareTask);
  std::vector<int> ids;
  for (const auto* task : order) {
    ids.push_back(task->id);
  }
  return ids;
}

TEST(MissionOrder, GroupsFromTheTopClaimableThenInProgressThenTakenThenTheHighIds) {
  const std::vector<int> bottomUp = DrawnFromBottom({
      Task(9005, 1, false, true), Task(9001, 3, false, false), Task(12, 7, false, false),  // in progress
      Task(13, 5, false, false),  // in progress, smaller sort value: drawn above 12
      Task(14, 2, false, true),   // claimable
      Task(15, 4, true, false),   // taken
      Task(16, 6, true, true),    // both flags: counts as taken
  });
  // Read from the top of the screen: claimable, in progress (5 above 7), taken, then the high ids.
  const std::vector<int> topDown(bottomUp.rbegin(), bottomUp.rend());
  // Inside a group the smaller sort value is higher: 13 (5) above 12 (7), and 15 (4) above 16 (6).
  // 9005 is claimable yet stays in the last group, because its high id outweighs its flags.
  EXPECT_EQ(topDown, (std::vector<int>{14, 13, 12, 15, 16, 9005, 9001}));
}

// Checks what std::sort relies on: no task precedes itself, and no two tasks each precede the
// other. Three of the tasks share sort value 1, so that ties and different flags meet.
TEST(MissionOrder, IsAStrictWeakOrder) {
  const std::vector<plovex::QVM_TASK> tasks = {Task(1, 1, false, false), Task(2, 1, true, true),
                                               Task(9000, 2, false, false), Task(4, 1, false, true)};
  for (const auto& a : tasks) {
    EXPECT_FALSE(CMissionLayer::CompareTask(&a, &a));
    for (const auto& b : tasks) {
      EXPECT_FALSE(CMissionLayer::CompareTask(&a, &b) && CMissionLayer::CompareTask(&b, &a));
    }
  }
}

// One decimal is shown and a zero is dropped: 250 gives 2.5, while 300 and 305 both give 3.
TEST(MissionReward, VouchersCountInHundredthsAndOtherKindsShowTheRawAmount) {
  struct Case {
    int kind;
    int amount;
    const char* shown;
  };
  for (const Case& c : {Case{plovex::kGoodsVoucher, 250, "2.5"}, Case{plovex::kGoodsVoucher, 150, "1.5"},
                        Case{plovex::kGoodsVoucher, 300, "3"}, Case{plovex::kGoodsVoucher, 305, "3"},
                        Case{plovex::kGoodsGold, 3000, "3000"}, Case{plovex::kGoodsRedPacket, 250, "250"}}) {
    EXPECT_EQ(CMissionLayer::RewardText(c.kind, c.amount), c.shown) << c.kind << " " << c.amount;
  }
}

// 0 and 5 are the ends of the valid range; 7 and -1 lie beyond either end and fall back to picture
// 0.
TEST(ActivityLogo, NumbersOutsideTheSixShowTheFirst) {
  EXPECT_EQ(CHuodongItem::LogoPicture(0), "huodong/huodong_item0.png");
  EXPECT_EQ(CHuodongItem::LogoPicture(5), "huodong/huodong_item5.png");
  EXPECT_EQ(CHuodongItem::LogoPicture(7), "huodong/huodong_item0.png");
  EXPECT_EQ(CHuodongItem::LogoPicture(-1), "huodong/huodong_item0.png");
}

// The upper bound 4 is excluded. Comparing the whole set proves both that 1, 2 and 3 all occur and
// that nothing else does.
TEST(FirstChargeStars, DelaysAreOneToThreeSecondsWhateverTheRandomNumber) {
  std::set<int> seen;
  long next = 0;
  engine::Random::Replace([&next] { return next++; });
  for (int i = 0; i < 12; ++i) {
    seen.insert(CShouChongLayer::RandA2B(1, 4));
  }
  // The largest number the source can give, where a result of 4 would be most likely.
  engine::Random::Replace([] { return engine::Random::kLimit - 1; });
  seen.insert(CShouChongLayer::RandA2B(1, 4));
  // The replaced source is shared by the process, and the first one held a reference to a local of
  // this test.
  engine::Random::Restore();
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

}  // namespace
