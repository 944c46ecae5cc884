/*
 * Drives a TestAgent through its settings, its platform and anonymous logins and the events its
 * host reports, then checks what the getters and listeners saw. Settings arrive either from
 * Agent.xml in ResourceFolder() through Init or as plain text through ReadSettings. The login
 * tests set the agent's host fields before the login call, because the identity is taken during
 * that call. Each test builds its own agents, so the file on disk is what one test could leave to
 * the next, and whoever writes it removes it.
 */
#include <gtest/gtest.h>

#include <string>

#include "services/event_ids.h"
#include "services_environment.h"

namespace services_test {
namespace {

class CountingCallback final : public IAgentCallBack {
 public:
  void OnAgentLoginSuccess() override { ++successes; }
  void OnAgentLoginFailed() override {}
  void OnAgentPaySuccess() override {}
  void OnAgentPayFailed() override {}
  int successes = 0;
};

// Needs ResourceFolder() to hold no Agent.xml: Init then returns false and the built-in values
// stand.
TEST(AgentBaseTest, DefaultsHoldWithoutAgentXml) {
  TestAgent agent;
  EXPECT_FALSE(agent.Init());
  EXPECT_EQ(agent.GetAppId(), 4001);
  EXPECT_EQ(agent.GetClientPartner(), 1);
  EXPECT_EQ(agent.GetDefaultPID(), 5001);
  EXPECT_EQ(agent.GetClientCategory(), 10);
  EXPECT_EQ(agent.GetExpectedSid(), 0);
  EXPECT_EQ(agent.GetSex(), plovex::kUserSexMale);
  EXPECT_TRUE(agent.GetUpdateAddr().empty());
  EXPECT_TRUE(agent.IsSupportAnonymousLogin());
  EXPECT_FALSE(agent.IsSupportPlatformLogin());
  EXPECT_TRUE(agent.IsSupportLottery());
  EXPECT_FALSE(agent.IsRWClient());
}

TEST(AgentBaseTest, AgentXmlSetsEveryField) {
  // Fields that the defaults test also checks get other values here, so one left unread would
  // show. ExpectedSid "12abc" reads as 12, the leading digits; a negative partner is kept; 2
  // counts as true for RWClient.
  WriteFile(ResourceFolder() + "Agent.xml",
            "<agent><Login Anonymous=\"false\" platformLogin=\"true\"/>"
            "<versions buildVersion=\"37\" version=\"1.3.7\"/>"
            "<AppId>4002</AppId><PartnerId>-3</PartnerId><ExpectedSid>12abc</ExpectedSid>"
            "<UpdateAddr>update.example:8080</UpdateAddr><DefaultPid>6004</DefaultPid>"
            "<ShareWords>来玩</ShareWords><PublishedText>出版</PublishedText>"
            "<Lottery>0</Lottery><RWClient>2</RWClient></agent>");
  TestAgent agent;
  EXPECT_TRUE(agent.Init());
  // Init has already taken the values into the agent, so the file can go before the checks and
  // cannot reach another test even if one fails.
  std::remove((ResourceFolder() + "Agent.xml").c_str());
  EXPECT_FALSE(agent.IsSupportAnonymousLogin());
  EXPECT_TRUE(agent.IsSupportPlatformLogin());
  EXPECT_EQ(agent.GetBuildVersion(), 37);
  EXPECT_EQ(agent.GetVersion(), "1.3.7");
  EXPECT_EQ(agent.GetAppId(), 4002);
  EXPECT_EQ(agent.GetClientPartner(), -3);
  EXPECT_EQ(agent.GetExpectedSid(), 12);
  EXPECT_EQ(agent.GetUpdateAddr(), "update.example:8080");
  EXPECT_EQ(agent.GetDefaultPID(), 6004);
  EXPECT_EQ(agent.GetShareWords(), "来玩");
  EXPECT_EQ(agent.GetPublishedString(), "出版");
  EXPECT_FALSE(agent.IsSupportLottery());
  EXPECT_TRUE(agent.IsRWClient());
}

TEST(AgentBaseTest, DamagedOrRootlessSettingsChangeNothing) {
  // An unclosed root, no text at all, and a comment without any element. The first holds a
  // complete AppId of 5, yet 4001 stays: nothing is applied from text that fails to parse.
  for (const char* text : {"<agent><AppId>5</AppId>", "", "<!-- only a comment -->"}) {
    SCOPED_TRACE(text);
    TestAgent agent;
    EXPECT_FALSE(agent.ReadSettings(text));
    EXPECT_EQ(agent.GetAppId(), 4001);
  }
  TestAgent agent;
  // Well-formed text succeeds under any root name. An element that is present but has no number
  // still overwrites its default: AppId goes from 4001 to 0 and the empty Lottery turns the
  // lottery off.
  EXPECT_TRUE(agent.ReadSettings("<a><AppId>none</AppId><Lottery/></a>"));
  EXPECT_EQ(agent.GetAppId(), 0);
  EXPECT_FALSE(agent.IsSupportLottery());
}

TEST(AgentBaseTest, PlatformLoginTakesTheHostIdentityAndTellsTheCallback) {
  TestAgent agent;
  CountingCallback callback;
  // While the host gives no identity, the success notice neither marks the agent as logged in nor
  // reaches the callback.
  agent.hostAnswers = false;
  agent.RegisterCallBack(&callback);
  agent.OnPlatformLoginSuccess();
  EXPECT_FALSE(agent.IsPlatformLoginSuccess());
  EXPECT_EQ(callback.successes, 0);

  agent.hostAnswers = true;
  // A name of 200 characters is cut to its first 127.
  agent.hostName = std::string(200, 'n');
  agent.hostKey = "";
  agent.hostSex = 0;
  agent.OnPlatformLoginSuccess();
  EXPECT_TRUE(agent.IsPlatformLoginSuccess());
  EXPECT_EQ(callback.successes, 1);
  EXPECT_EQ(std::string(agent.GetUserName()), std::string(127, 'n'));
  EXPECT_STREQ(agent.GetUserSn(), "wqzpd-");
  EXPECT_EQ(agent.GetSex(), plovex::kUserSexMale);

  // Without a callback the login still completes: the count stays at 1 while the sex changes. Host
  // value 0 gave male above, and 5 gives female.
  agent.UnregisterCallBack();
  agent.ResetLogin();
  agent.hostSex = 5;
  agent.OnPlatformLoginSuccess();
  EXPECT_EQ(callback.successes, 1);
  EXPECT_EQ(agent.GetSex(), plovex::kUserSexFemale);
}

TEST(AgentBaseTest, AnonymousLoginNamesTheUserAfterTheDeviceId) {
  struct Case {
    const char* device;
    const char* name;
    const char* serial;
  };
  // The name is the first nine characters of the device id and the serial is the whole id; an id
  // of five characters serves as both. An empty id leaves the earlier name and serial in place.
  for (const Case& c : {Case{"0123456789abcdef", "012345678", "0123456789abcdef"}, Case{"abcde", "abcde", "abcde"},
                        Case{"", "before", "before-sn"}}) {
    SCOPED_TRACE(c.device);
    TestAgent agent;
    agent.OnPlatformLoginSuccess();
    // Set after the platform login, which can write both fields itself.
    agent.SetUserName("before");
    agent.SetUserSn("before-sn");
    agent.deviceId = c.device;
    agent.GoAnonymousLogin();
    EXPECT_FALSE(agent.IsPlatformLoginSuccess());
    EXPECT_STREQ(agent.GetUserName(), c.name);
    EXPECT_STREQ(agent.GetUserSn(), c.serial);
  }
}

TEST(AgentBaseTest, HostEventsReachTheirListenersWithTheirData) {
  TestAgent agent;
  std::string headId;
  std::string headPath;
  std::string qrPath;
  int background = 0;
  int foreground = 0;
  Tavik::EventDispatcher::WeakHost host;
  // The third argument carries the address of the event's data as an integer. The type in the cast
  // must match what the event sends, as nothing checks it, and the strings are copied out during
  // the call so that no pointer is kept.
  agent.AddListener(
      services::kEventHeadFetched,
      [&](int, int, long long a, long long) {
        const auto* head = reinterpret_cast<const services::HeadPictureFetched*>(a);
        headId = head->id;
        headPath = head->path;
      },
      &host, 0);
  agent.AddListener(
      services::kEventQrCodeFetched,
      [&](int, int, long long a, long long) { qrPath = *reinterpret_cast<const std::string*>(a); }, &host, 0);
  agent.AddListener(
      services::kEventEnterBackground, [&](int, int, long long, long long) { ++background; }, &host, 0);
  // The id is kept so that this one listener can be removed between the two foreground events; the
  // second must not raise the count above 1.
  const int id = agent.AddListener(
      services::kEventEnterForeground, [&](int, int, long long, long long) { ++foreground; }, &host, 0);

  // No loop runs between these calls and the checks, so listeners have to be called before each of
  // them returns.
  agent.OnHeadSuccess("1234", "/data/heads/1234.png");
  agent.OnQrCodeSuccess("/data/qr.png");
  agent.OnAppEnterBackground();
  agent.OnAppEnterForeground();
  agent.RemoveListener(id);
  agent.OnAppEnterForeground();
  EXPECT_EQ(headId, "1234");
  EXPECT_EQ(headPath, "/data/heads/1234.png");
  EXPECT_EQ(qrPath, "/data/qr.png");
  EXPECT_EQ(background, 1);
  EXPECT_EQ(foreground, 1);
}

}  // namespace
}  // namespace services_test
