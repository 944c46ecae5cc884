/*
 * Exercises CGlobalData: game order, server time, the daily sign-in mark and default heads. The
 * fixture puts a settable clock at UTC+8 under the code, so time moves when a test assigns now_.
 * Settings go through the shared UserDefault and outlive a CGlobalData object, which is why one
 * test can play a restart and another first clears its key.
 */
#include "services/global_data.h"

#include <gtest/gtest.h>

#include "engine/system/clock.h"
#include "engine/system/user_default.h"
#include "services_environment.h"

namespace services_test {
namespace {

class GlobalDataTest : public testing::Test {
 protected:
  void SetUp() override {
    // The lambda reads now_ at each call and turns seconds into milliseconds; the second argument
    // is the zone offset in seconds. It captures the fixture, so TearDown must restore the clock
    // before the fixture is gone.
    engine::Clock::Replace([this] { return now_ * 1000; }, 8 * 3600);
  }
  void TearDown() override { engine::Clock::Restore(); }

  long long now_ = 1700000000;  // 2023-11-15 06:13:20 at UTC+8
};

TEST_F(GlobalDataTest, QuickStartGameSortsFirstAndPlayCountsOrderTheRest) {
  CGlobalData data;
  data.SetQuickStartRoom(plovex::kPidNiuniu);
  data.IncreaseGameTimes(plovex::kPidNiuniu);
  data.IncreaseGameTimes(plovex::kPidHoldem);
  data.IncreaseGameTimes(plovex::kPidHoldem);
  // The quick start game has one play against two for the other, so its fixed high value must win
  // over the count.
  EXPECT_EQ(data.GetGameSort(plovex::kPidNiuniu), 9999999);
  EXPECT_EQ(data.GetGameSort(plovex::kPidHoldem), 2);
  EXPECT_EQ(data.GetGameSort(plovex::kPidFish), 0);

  // What was stored is there for the next start.
  engine::UserDefault reread(WritableFolder() + "settings.xml");
  EXPECT_EQ(reread.GetInt("quickGame"), plovex::kPidNiuniu);
  EXPECT_EQ(reread.GetInt("Game_5008"), 2);
  CGlobalData restarted;
  EXPECT_EQ(restarted.GetQuickStartRoom(), plovex::kPidNiuniu);
}

TEST_F(GlobalDataTest, ServerTimeKeepsItsOffsetFromTheDeviceClock) {
  CGlobalData data;
  now_ = 900;
  data.setServerTime(1000);
  // 1000 - 900 gives 100. At device time 950 the server time is then 1050, and 2000 converts to
  // 1900 or 2100 depending on the direction.
  EXPECT_EQ(data.getServerTimeOffset(), 100);
  now_ = 950;
  EXPECT_EQ(data.getServerTime(), 1050);
  EXPECT_EQ(data.ChangeServerToLocalTime(2000), 1900);
  EXPECT_EQ(data.ChangeLocalToServerTime(2000), 2100);
}

TEST_F(GlobalDataTest, SignInPopUpIsDueOnceALocalDay) {
  CGlobalData data;
  // Clears the day an earlier run may have stored.
  engine::UserDefault::instance().SetInt("Signin", 0);
  // Asking also marks the day, so the first call says false and a second one on the same day says
  // true.
  EXPECT_FALSE(data.IsPumpSigninToday());
  EXPECT_TRUE(data.IsPumpSigninToday());
  now_ += 17 * 3600;  // 23:13 the same local day
  EXPECT_TRUE(data.IsPumpSigninToday());
  now_ += 3600;  // past local midnight, still the same day in UTC
  EXPECT_FALSE(data.IsPumpSigninToday());
  EXPECT_TRUE(data.IsPumpSigninToday());
}

TEST_F(GlobalDataTest, DefaultHeadsFollowTheSex) {
  CGlobalData data;
  EXPECT_EQ(data.GetDefaultHead(plovex::kUserSexFemale), "common/head.png");
  EXPECT_EQ(data.GetDefaultHead(plovex::kUserSexMale), "common/head_1.png");
  EXPECT_EQ(data.GetDefaultHead(static_cast<plovex::UserSex>(0)), "common/head_1.png");
  EXPECT_EQ(data._GetDefaultHead(true), "common/head_1.png");
  EXPECT_EQ(data._GetDefaultHead(false), "common/head.png");
  EXPECT_TRUE(data.IsPumpShowchongToday());
}

}  // namespace
}  // namespace services_test
