#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/recording_agent.h"
#include "lobby/lottery.h"
#include "services/data_storage.h"
#include "support/build_paths.h"

namespace {

const std::string kPack = support::PackDir();

std::string PackFile(const std::string& name) {
  std::ifstream in(kPack + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The settings the default pack ships: the loading scene asks the host for its login (which the desktop host gives
// by itself), the update check has no address to ask, and the texts are there to show.
TEST(ShippedSettings, AgentXmlHandsOverThroughTheHostLoginAndAsksNoUpdateServer) {
  app_test::RecordingAgent agent;
  ASSERT_TRUE(agent.ReadSettings(PackFile("Agent.xml")));
  EXPECT_TRUE(agent.IsSupportPlatformLogin());
  EXPECT_FALSE(agent.IsSupportAnonymousLogin());
  EXPECT_TRUE(agent.GetUpdateAddr().empty());
  EXPECT_EQ(agent.GetDefaultPID(), 5001);
  EXPECT_EQ(agent.GetAppId(), 4001);
  EXPECT_EQ(agent.GetClientPartner(), 1);
  EXPECT_GT(agent.GetBuildVersion(), 0);
  EXPECT_FALSE(agent.GetPublishedString().empty());
  EXPECT_FALSE(agent.GetShareWords().empty());
  EXPECT_FALSE(agent.IsRWClient());
}

TEST(ShippedSettings, ConfigXmlLoadsWithoutServersAndWithItsActivities) {
  CDataStorage storage;
  ASSERT_TRUE(storage.LoadConfig(kPack + "/config.xml"));
  EXPECT_EQ(storage.getConfigVersion(), 1);
  EXPECT_EQ(storage.getJiuJiLimit(), 2000);
  EXPECT_TRUE(storage.getServerList().empty()) << "the server is given on the command line";
  ASSERT_EQ(storage.getActivityList().size(), 3u);
  for (const ACTIVITY_ITEM& activity : storage.getActivityList()) {
    EXPECT_FALSE(activity.content.empty());
    EXPECT_TRUE(activity.url.empty());
  }
}

// The sign-in activity promises as many days as the wheel has login-day gifts.
TEST(ShippedSettings, TheSignInActivityCountsTheWheelsDays) {
  CDataStorage storage;
  ASSERT_TRUE(storage.LoadConfig(kPack + "/config.xml"));
  const std::vector<ACTIVITY_ITEM>& activities = storage.getActivityList();
  ASSERT_FALSE(activities.empty());
  const std::string& text = activities.front().content;
  ASSERT_NE(text.find("签到"), std::string::npos) << text;
  const char* const numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  int promised = 0;
  for (int n = 1; n <= 10; ++n) {
    if (text.find(std::string("连续") + numerals[n - 1] + "天") != std::string::npos) {
      promised = n;
    }
  }
  EXPECT_EQ(promised, static_cast<int>(CLottery::kDayGifts)) << text;
}

}  // namespace
