/*
 * Checks the state CUser keeps about the player: gold and VIP under a lock, the profile, coins,
 * relief and tasks filled from server records, the fetched head picture and the expiry date. Most
 * tests feed a local CUser through its setters and read it back. The head test also goes through
 * the shared agent and screen, so it has to leave the screen as it found it.
 */
#include "services/user.h"

#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "services/event_ids.h"
#include "services_environment.h"

namespace services_test {
namespace {

TEST(UserTest, GoldLockHoldsBackGoldAndVipLevelButNotTheExpiry) {
  CUser user;
  user.setGold(100);
  user.lockGold();
  // While locked, new gold and VIP level are held back and the getters keep the old values;
  // unlocking brings out 500 and level 3. The expiry passes through at once.
  user.setGold(500);
  user.setVip(3, 1234);
  EXPECT_EQ(user.getGold(), 100);
  EXPECT_EQ(user.getVIP(), 0);
  EXPECT_FALSE(user.IsVip());
  EXPECT_EQ(user.getVipExpire(), 1234u);
  user.unlockGold();
  EXPECT_EQ(user.getGold(), 500);
  EXPECT_EQ(user.getVIP(), 3);
  EXPECT_TRUE(user.IsVip());

  CUser fresh;
  // With nothing set during the lock, unlocking must not bring out a stale value.
  fresh.lockGold();
  fresh.unlockGold();
  EXPECT_EQ(fresh.getGold(), 0);
}

TEST(UserTest, RecordsFillTheProfileCoinsAndRelief) {
  CUser user;
  plovex::QVM_ROLE_BASEINFO info;
  info.name = "茶客";
  info.sex = plovex::kUserSexMale;
  info.headAddress = "http://heads/9";
  // The picture is reported before the profile has named its address, and no local path may remain
  // from it.
  user.OnHeadCallback("http://heads/9", "/tmp/old.png");
  user.setBaseinfo(info);
  EXPECT_EQ(user.getName(), "茶客");
  EXPECT_TRUE(user.IsMale());
  EXPECT_EQ(user.getFaceAddr(), "http://heads/9");
  EXPECT_EQ(user.getFaceLocalAddr(), "");

  plovex::QVM_COIN_COLLECTION coins;
  coins.coins[plovex::kCoinArenaCard] = 4;
  user.setGold(999);
  // The record carries arena cards only, so gold falls from 999 to 0: a collection replaces the
  // amounts instead of merging with them.
  user.setCoinCollection(coins);
  EXPECT_EQ(user.getGold(), 0);
  EXPECT_EQ(user.getArenaCard(), 4);

  plovex::QVM_RELIEF relief;
  relief.receiptsPerDay = 3;
  relief.receiptsLeft = 1;
  relief.goldPerReceipt = 2000;
  user.setSuccourInfo(relief);
  int maxCount = 0;
  int left = 0;
  int amount = 0;
  int doubled = 0;
  user.getSuccourInfo(maxCount, left, amount, doubled);
  EXPECT_EQ(maxCount, 3);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(amount, 2000);
  // The doubled amount is worked out from the record, 2 * 2000.
  EXPECT_EQ(doubled, 4000);
}

TEST(UserTest, TaskUpdateReplacesOrRemovesTheTask) {
  CUser user;
  plovex::QVM_TASK_LIST list;
  list.tasks[7].id = 7;
  user.setTaskInfo(list);
  plovex::QVM_TASK task;
  task.id = 7;
  task.progress = 2;
  user.updateOneTask(7, task);
  EXPECT_EQ(user.getTaskList().tasks.find(7)->second.progress.value(), 2);
  // An update for an id that is not in the list adds the task.
  task.id = 5;
  user.updateOneTask(5, task);
  EXPECT_TRUE(user.getTaskList().tasks.contains(5));
  // A task whose own id differs from the id being updated removes the old entry and is not stored
  // under either id.
  task.id = 8;
  user.updateOneTask(7, task);
  EXPECT_FALSE(user.getTaskList().tasks.contains(7));
  EXPECT_FALSE(user.getTaskList().tasks.contains(8));
}

TEST(UserTest, FetchedHeadIsKeptOnlyForThisUserAndOnlyWhenItLoads) {
  CUser user;
  user.setFaceAddr("http://heads/9");
  // Lists the pictures that the fake screen can load, so bad.png below fails to load.
  Screen().images = {"/data/good.png"};
  Agent().OnHeadSuccess("http://heads/9", "/data/good.png");
  EXPECT_EQ(user.getFaceLocalAddr(), "");  // no user data yet

  user.LocalUserOK();
  // From here on each call but the last breaks one condition: first another address, then a
  // picture that does not load.
  Agent().OnHeadSuccess("http://heads/8", "/data/good.png");
  EXPECT_EQ(user.getFaceLocalAddr(), "");
  Agent().OnHeadSuccess("http://heads/9", "/data/bad.png");
  EXPECT_EQ(user.getFaceLocalAddr(), "");
  Agent().OnHeadSuccess("http://heads/9", "/data/good.png");
  EXPECT_EQ(user.getFaceLocalAddr(), "/data/good.png");
  Screen().images.clear();
}

TEST(UserTest, VipExpiryIsWrittenAsTheLocalDate) {
  engine::Clock::Replace([] { return 0; }, 8 * 3600);
  CUser user;
  user.setVip(1, 1520265600 - 3600);  // 2018-03-05 15:00 UTC is 23:00 at UTC+8
  EXPECT_EQ(user.getVipExpireText(), "2018-03-05");
  // One hour later it is exactly midnight at UTC+8, so the date moves on although it is still
  // March 5 in UTC.
  user.setVip(1, 1520265600);
  EXPECT_EQ(user.getVipExpireText(), "2018-03-06");
  engine::Clock::Restore();
}

}  // namespace
}  // namespace services_test
