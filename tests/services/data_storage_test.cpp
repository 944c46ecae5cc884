/*
 * Checks how CDataStorage picks, reads and replaces its config.xml. The constructor loads the
 * writable copy, or the resource copy if the first is unusable, so tests put the files in place
 * before building a store. A notice from the lobby is written to the writable path first and
 * changes the lists only once it is stored. The tests share both paths on disk, and one of them
 * also lowers a limit of the whole process for a short scope.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <string>
#include <vector>

#include "net_test_support.h"
#include "services/data_storage.h"

namespace services_test {
namespace {

// Lowers the process's file size limit for a scope; writes past it fail instead of raising a signal.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    // By default SIGXFSZ ends the process. Once it is ignored, a write past the limit returns an
    // error that the code under test can handle, so this has to come before the limit is lowered.
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    // Only the soft limit changes. With the hard limit untouched, the destructor may raise the
    // soft one again without privileges.
    lowered.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &lowered);
  }
  // The limit goes back first, so the default signal action is never in force while the low limit
  // still holds.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  // A copy would restore the limit and the handler a second time, possibly in the middle of
  // another scope.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

// Both copies are removed before each test, so a test sees just the files it writes itself.
class DataStorageTest : public testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::remove_all(Writable());
    std::filesystem::remove(ResourceFolder() + "config.xml");
  }
  void TearDown() override { std::filesystem::remove_all(Writable()); }

  static std::string Writable() { return WritableFolder() + "config.xml"; }
  static void WriteResource(const std::string& text) { WriteFile(ResourceFolder() + "config.xml", text); }
};

// Ports 1 and 65534 are accepted, 0 and 65535 are not, and an item without ip or port is dropped,
// which leaves two of six servers in file order. An activity needs a numeric id and a logo; its
// content may be absent and then reads as empty.
TEST_F(DataStorageTest, ReadsVersionLimitServersAndActivitiesSkippingBadItems) {
  WriteFile(Writable(),
            "<anything version=\"12\">"
            "<jiuji limitGold=\"3000\"/>"
            "<servers>"
            "<item ip=\"a.example\" port=\"65534\"/><item ip=\"b.example\" port=\"65535\"/>"
            "<item ip=\"c.example\" port=\"0\"/><item ip=\"d.example\"/><item port=\"80\"/>"
            "<item ip=\"10.0.0.1\" port=\"1\"/>"
            "</servers>"
            "<activities>"
            "<item id=\"1\" logo=\"2\" content=\"签到\" url=\"http://a\"/><item id=\"x\" logo=\"2\"/>"
            "<item id=\"3\"/><item id=\"4\" logo=\"5\"/>"
            "</activities></anything>");
  CDataStorage store;
  EXPECT_EQ(store.getConfigVersion(), 12);
  EXPECT_EQ(store.getJiuJiLimit(), 3000);
  EXPECT_EQ(store.getServerList(), (std::vector<SERVER_ITEM>{{"a.example", 65534}, {"10.0.0.1", 1}}));
  ASSERT_EQ(store.getActivityList().size(), 2u);
  EXPECT_EQ(store.getActivityList()[0].content, "签到");
  EXPECT_EQ(store.getActivityList()[0].url, "http://a");
  EXPECT_EQ(store.getActivityList()[1].id, 4);
  EXPECT_EQ(store.getActivityList()[1].content, "");
}

TEST_F(DataStorageTest, FallsBackToTheResourceCopy) {
  WriteResource("<c version=\"2\"><servers><item ip=\"r.example\" port=\"9\"/></servers></c>");
  struct Case {
    const char* name;
    const char* writable;  // null: no writable copy
    int version;
  };
  // The last case is well-formed with version 7 but has no server list, and that alone sends the
  // store to the resource copy, whose version 2 replaces the 7.
  for (const Case& c : {Case{"missing", nullptr, 2}, Case{"not XML", "garbage <", 2},
                        Case{"no version", "<c><servers/></c>", 2}, Case{"no servers", "<c version=\"7\"/>", 2}}) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Writable());
    if (c.writable != nullptr) {
      WriteFile(Writable(), c.writable);
    }
    CDataStorage store;
    EXPECT_EQ(store.getConfigVersion(), c.version);
    EXPECT_EQ(store.getServerList(), (std::vector<SERVER_ITEM>{{"r.example", 9}}));
    // The resource copy sets no limit here, so the default applies.
    EXPECT_EQ(store.getJiuJiLimit(), 2000);
  }
}

TEST_F(DataStorageTest, NoCopyAnywhereLeavesEverythingEmpty) {
  CDataStorage store;
  EXPECT_EQ(store.getConfigVersion(), 0);
  EXPECT_TRUE(store.getServerList().empty());
  EXPECT_EQ(store.getJiuJiLimit(), 2000);
}

// The failed write must leave the old file whole, not cut short, and the store must stay at
// version 4. The same notice then succeeds once the limit is lifted, so a failure does not block a
// later try.
TEST_F(DataStorageTest, NoticeThatCannotBeStoredKeepsTheOldFileAndLists) {
  const std::string old = "<c version=\"4\"><servers><item ip=\"old.example\" port=\"9\"/></servers></c>";
  WriteFile(Writable(), old);
  CDataStorage store;
  plovex::MSG_LOBBY_CONFIG_NOTIFY notice;
  notice.configText = "<c version=\"5\"><servers><item ip=\"new.example\" port=\"9\"/></servers></c>";
  {
    // Files of more than 16 bytes cannot be written while the limit holds: the new copy fails half-way.
    const FileSizeLimit limit(16);
    store.OnConfigNotfiy(&notice);
  }
  EXPECT_EQ(ReadFile(Writable()), old);
  EXPECT_EQ(store.getConfigVersion(), 4);
  EXPECT_EQ(store.getServerList(), (std::vector<SERVER_ITEM>{{"old.example", 9}}));

  store.OnConfigNotfiy(&notice);
  EXPECT_EQ(ReadFile(Writable()), notice.configText.str());
  EXPECT_EQ(store.getServerList(), (std::vector<SERVER_ITEM>{{"new.example", 9}}));
}

// The text is stored without being checked first. Loading it then fails, and the store takes
// version 2 from the resource copy while the unusable text stays on disk until deleteConfig
// removes it.
TEST_F(DataStorageTest, NoticeThatIsNotXmlIsStoredAndTheResourceCopyIsLoaded) {
  WriteResource("<c version=\"2\"><servers><item ip=\"r.example\" port=\"9\"/></servers></c>");
  CDataStorage store;
  plovex::MSG_LOBBY_CONFIG_NOTIFY notice;
  notice.configText = "not xml";
  store.OnConfigNotfiy(&notice);
  EXPECT_EQ(ReadFile(Writable()), "not xml");
  EXPECT_EQ(store.getConfigVersion(), 2);
  EXPECT_TRUE(CDataStorage::IsFileExist(Writable().c_str()));
  store.deleteConfig();
  EXPECT_FALSE(CDataStorage::IsFileExist(Writable().c_str()));
}

}  // namespace
}  // namespace services_test
