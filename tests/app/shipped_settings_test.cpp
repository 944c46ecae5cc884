#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/recording_agent.h"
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

}  // namespace
