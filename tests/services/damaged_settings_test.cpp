// Damaged "config.xml" and "Agent.xml": a log line naming the file, the defaults or the other copy, and the rest kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "net_test_support.h"
#include "services/data_storage.h"

namespace services_test {
namespace {

// Version, limit, server and activities all differ from those of kGoodCopy, so the values in a
// store tell which copy it loaded.
constexpr char kResourceCopy[] =
    "<c version=\"2\"><jiuji limitGold=\"500\"/><servers><item ip=\"r.example\" port=\"9\"/></servers>"
    "<activities><item id=\"1\" logo=\"1\" content=\"签到\"/></activities></c>";
constexpr char kGoodCopy[] =
    "<c version=\"8\"><jiuji limitGold=\"900\"/><servers><item ip=\"w.example\" port=\"10\"/></servers>"
    "<activities><item id=\"4\" logo=\"2\"/><item id=\"5\" logo=\"3\"/></activities></c>";

// Runs the body and returns what it wrote to stderr. GoogleTest allows one such capture at a time,
// so the body must not call LogOf itself.
template <typename Body>
std::string LogOf(Body body) {
  ::testing::internal::CaptureStderr();
  body();
  return ::testing::internal::GetCapturedStderr();
}

// Starts each test with a sound resource copy and no writable one. The writable path is cleared
// with remove_all because tests also put directories there, even filled ones, and it does nothing
// if the path does not exist.
class DamagedConfigTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(Writable());
    WriteFile(ResourceFolder() + "config.xml", kResourceCopy);
  }
  void TearDown() override {
    std::filesystem::remove_all(Writable());
    std::filesystem::remove(ResourceFolder() + "config.xml");
  }
  static std::string Writable() { return WritableFolder() + "config.xml"; }
};

// A writable copy without an integer version is refused as a whole, even if it is well-formed, and
// a directory in its place is logged as a missing resource. In each case all the values come from
// the resource copy, with no mixture of the two.
TEST_F(DamagedConfigTest, ADamagedWritableCopyFallsBackToTheResourceCopyAndSaysWhy) {
  const std::string good = kGoodCopy;
  const struct {
    // The half is the first 82 of 165 bytes. It still holds version 8, limit 900 and the whole
    // w.example server, yet none of them may show up in the store.
    const char* name;
    std::string text;  // empty with `directory`
    bool directory;
    const char* why;
  } cases[] = {
      {"truncated at half", good.substr(0, good.size() / 2), false, "is not used: it is not well-formed"},
      {"random garbage", "\x89\x01<<&&\xff\xfe garbage", false, "is not used: it is not well-formed"},
      {"empty", "", false, "is not used: it is not well-formed"},
      {"wrong root, no version", "<servers><item ip=\"x\" port=\"1\"/></servers>", false,
       "is not used: no integer version"},
      {"a version that is no number", "<c version=\"eight\"><servers/></c>", false, "is not used: no integer version"},
      {"a directory", "", true, "missing resource: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The round before may have left a file or a directory under this path.
    std::filesystem::remove_all(Writable());
    if (c.directory) {
      std::filesystem::create_directory(Writable());
    } else {
      WriteFile(Writable(), c.text);
    }
    std::unique_ptr<CDataStorage> store;
    // Loading and its logging happen in the constructor, so the store is built inside the captured
    // body; the pointer outside keeps it alive for the checks.
    const std::string log = LogOf([&] { store = std::make_unique<CDataStorage>(); });
    EXPECT_NE(log.find(c.why), std::string::npos) << log;
    EXPECT_NE(log.find(Writable()), std::string::npos) << "the line names the file: " << log;
    EXPECT_EQ(store->getConfigVersion(), 2);
    EXPECT_EQ(store->getServerList(), (std::vector<SERVER_ITEM>{{"r.example", 9}}));
    EXPECT_EQ(store->getJiuJiLimit(), 500);
    // Stops the test here if the list is empty, before the next line indexes it.
    ASSERT_EQ(store->getActivityList().size(), 1u);
    EXPECT_EQ(store->getActivityList()[0].content, "签到");
  }
}

// The version is valid, so this copy is used and the resource copy is not consulted: the
// unreadable limit becomes the default 2000, not the resource's 500. Ports "http" and -3 and the
// id "one" cost just their own items, leaving one server and one activity.
TEST_F(DamagedConfigTest, WrongValuesDropOnlyTheirItems) {
  WriteFile(Writable(),
            "<c version=\"8\"><jiuji limitGold=\"plenty\"/><servers><item ip=\"w.example\" port=\"http\"/>"
            "<item ip=\"v.example\" port=\"-3\"/><item ip=\"u.example\" port=\"12\"/></servers>"
            "<activities><item id=\"one\" logo=\"1\"/><item id=\"2\" logo=\"2\"/></activities></c>");
  CDataStorage store;
  EXPECT_EQ(store.getConfigVersion(), 8);
  EXPECT_EQ(store.getJiuJiLimit(), 2000);
  EXPECT_EQ(store.getServerList(), (std::vector<SERVER_ITEM>{{"u.example", 12}}));
  ASSERT_EQ(store.getActivityList().size(), 1u);
  EXPECT_EQ(store.getActivityList()[0].id, 2);
}

TEST_F(DamagedConfigTest, ANoticeThatCannotBeStoredSaysSoAndKeepsTheLists) {
  WriteFile(Writable(), kGoodCopy);
  CDataStorage store;
  // The checks at the end mean something only if the writable copy was the one loaded.
  ASSERT_EQ(store.getConfigVersion(), 8);
  // A folder in the place of the writable copy: it cannot be replaced.
  std::filesystem::remove(Writable());
  // The entry inside makes the directory non-empty, so it can be neither replaced by a file nor
  // removed by a plain delete.
  std::filesystem::create_directories(Writable() + "/held");
  plovex::MSG_LOBBY_CONFIG_NOTIFY notice;
  notice.configText = "<c version=\"9\"><servers><item ip=\"n.example\" port=\"9\"/></servers></c>";
  const std::string log = LogOf([&] { store.OnConfigNotfiy(&notice); });
  EXPECT_NE(log.find("cannot write " + Writable()), std::string::npos) << log;
  // The file with version 8 is gone by now, so these values can come only from memory. A reload
  // after the failed write would have given the resource copy's version 2.
  EXPECT_EQ(store.getConfigVersion(), 8);
  EXPECT_EQ(store.getServerList(), (std::vector<SERVER_ITEM>{{"w.example", 10}}));
  EXPECT_EQ(store.getActivityList().size(), 2u);
}

// Agent.xml has no second copy to fall back on, so damage leaves the defaults. The truncated text
// is the first 43 of 87 bytes and contains a complete AppId of 4002, but the agent must still
// report 4001.
TEST(DamagedAgentXmlTest, ADamagedFileKeepsEveryDefaultAndSaysSo) {
  const std::string path = ResourceFolder() + "Agent.xml";
  const std::string good = "<agent><AppId>4002</AppId><PartnerId>7</PartnerId><DefaultPid>6004</DefaultPid></agent>";
  const struct {
    const char* name;
    std::string text;
    bool directory;
    const char* why;
  } cases[] = {
      {"truncated at half", good.substr(0, good.size() / 2), false, "Agent.xml is damaged"},
      {"random garbage", "\x01\x02\x03<\xff", false, "Agent.xml is damaged"},
      {"empty", "", false, "Agent.xml is damaged"},
      {"a directory", "", true, "missing resource: Agent.xml"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(path);
    if (c.directory) {
      std::filesystem::create_directory(path);
    } else {
      WriteFile(path, c.text);
    }
    TestAgent agent;
    const std::string log = LogOf([&] { EXPECT_FALSE(agent.Init()); });
    EXPECT_NE(log.find(c.why), std::string::npos) << log;
    EXPECT_EQ(agent.GetAppId(), 4001);
    EXPECT_EQ(agent.GetClientPartner(), 1);
    EXPECT_EQ(agent.GetDefaultPID(), 5001);
    EXPECT_TRUE(agent.IsSupportLottery());
  }
  // The last case leaves a directory behind, and other tests need this path to be free.
  std::filesystem::remove_all(path);
}

// Attributes and elements differ here: a Login attribute that is no bool keeps its default, while
// an element without digits overwrites its number with 0. The valid values beside them are still
// read.
TEST(DamagedAgentXmlTest, ValuesOfTheWrongTypeLeaveTheirDefaultsAndTheRestIsRead) {
  const std::string path = ResourceFolder() + "Agent.xml";
  WriteFile(path,
            "<settings><Login Anonymous=\"maybe\" platformLogin=\"true\"/><versions buildVersion=\"new\"/>"
            "<AppId>app</AppId><PartnerId>7</PartnerId><DefaultPid/><Lottery>no</Lottery></settings>");
  TestAgent agent;
  EXPECT_TRUE(agent.Init()) << "the root may have any name";
  std::filesystem::remove(path);
  EXPECT_TRUE(agent.IsSupportAnonymousLogin()) << "a bool that is none keeps the default";
  EXPECT_TRUE(agent.IsSupportPlatformLogin());
  EXPECT_EQ(agent.GetAppId(), 0) << "text without digits reads as 0";
  EXPECT_EQ(agent.GetClientPartner(), 7);
  EXPECT_EQ(agent.GetDefaultPID(), 0);
  EXPECT_FALSE(agent.IsSupportLottery());
}

}  // namespace
}  // namespace services_test
