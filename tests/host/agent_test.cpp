// The phone's host bridge against the tests' Java host: the identity it reads, what it sends, and callbacks that
// reach the bridge on the main thread only.
#include "host/jni/agent.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/system/main_queue.h"
#include "head_events.h"
#include "host/jni/jni_host_device.h"
#include "host_fixture.h"
#include "services/event_ids.h"

namespace host_test {
namespace {

using Calls = std::vector<std::u16string>;

// The three passes differ only in the host's number for the sex: 0 becomes male, while 1 and the
// unlisted 7 both become female. The other values are the same in each pass, so checking them once
// after the loop is enough.
TEST_F(HostJvmTest, AgentReadsTheIdentityAndMapsTheSex) {
  CAgent agent;
  EXPECT_TRUE(agent.IsSupportPlatformLogin());
  EXPECT_FALSE(agent.IsSupportAnonymousLogin());
  const struct {
    int hostSex;
    int sex;
  } sexes[] = {{0, plovex::kUserSexMale}, {1, plovex::kUserSexFemale}, {7, plovex::kUserSexFemale}};
  for (const auto& c : sexes) {
    // The name is longer than the agent keeps: of these 200 letters 127 are left, so a long name
    // is cut and the login still counts.
    JavaHost::SetText("getUserName", std::u16string(200, u'a'));
    // An empty key is no failure either; the serial number is then the bare prefix "wqzpd-".
    JavaHost::SetText("getUserKey", u"");
    JavaHost::SetText("getUserFaceUrl", u"http://heads/1.png");
    JavaHost::SetText("getKZAccount", u"帐号");
    JavaHost::SetNumber("getUserSex", c.hostSex);
    JavaHost::SetNumber("getKZRegionId", -4301);
    agent.OnPlatformLoginSuccess();
    EXPECT_TRUE(agent.IsPlatformLoginSuccess());
    EXPECT_EQ(agent.GetSex(), c.sex) << c.hostSex;
  }
  EXPECT_EQ(std::string(agent.GetUserName()), std::string(127, 'a'));
  EXPECT_EQ(std::string(agent.GetUserSn()), "wqzpd-");
  EXPECT_EQ(std::string(agent.GetUserHead()), "http://heads/1.png");
  EXPECT_EQ(agent.GetKZAccount(), "帐号");
  EXPECT_EQ(agent.GetKZRegionId(), -4301);
}

// The fields are filled one by one with no rollback: name and key are already stored when the sex
// fails, and the head stays empty. A filled name is therefore no sign of a login; only
// IsPlatformLoginSuccess tells.
TEST_F(HostJvmTest, AgentStopsAtTheFirstMethodThatFailsAndTheLoginDoesNotCount) {
  CAgent agent;
  JavaHost::SetText("getUserName", u"李四");
  JavaHost::SetText("getUserKey", u"key");
  JavaHost::FailOn("getUserSex");
  EXPECT_FALSE(agent.UpdatePlayerUserInfo());
  agent.OnPlatformLoginSuccess();
  EXPECT_FALSE(agent.IsPlatformLoginSuccess());
  EXPECT_EQ(std::string(agent.GetUserName()), "李四");
  EXPECT_EQ(std::string(agent.GetUserSn()), "wqzpd-key");
  EXPECT_EQ(std::string(agent.GetUserHead()), "");
}

TEST_F(HostJvmTest, AgentSendsEachOperationToItsHostMethod) {
  CAgent agent;
  // Empties the record first, so that the list compared below starts with the first payment.
  JavaHost::TakeCalls();
  // The amounts 30 and 300 reach the host, but the middle argument 1 appears nowhere in the
  // recorded call.
  agent.GoPay(30, 1, 300);
  agent.GoPayVip();
  agent.AsynRequestHead("1234");
  // A head id that is not a number still goes out, as 0.
  agent.AsynRequestHead("x");
  agent.Share("/data/Share.jpg", "一起来玩");
  agent.OnOpenURL("https://example.org/a?b=1");
  agent.GoUpdate("http://u/x.apk");
  agent.OnPlatformButton(3);
  agent.GoLogin();
  agent.StartLobby();
  agent.StartGame();
  agent.GoChangeHead();
  agent.AsynRequestQRCode();
  const Calls calls = JavaHost::TakeCalls();
  const Calls expected{u"doPay 30 300 0 4001 10 0 0",
                       u"doPay 10 10 0 4001 10 0 0",
                       u"RequestHead 1234",
                       u"RequestHead 0",
                       u"Share /data/Share.jpg 一起来玩",
                       u"OpenURL https://example.org/a?b=1",
                       u"goUpdate http://u/x.apk",
                       u"opeVexa",
                       u"doLogin"};
  // Must stop the test when too few calls came, because the next line steps expected.size() places
  // into the list.
  ASSERT_GE(calls.size(), expected.size());
  EXPECT_EQ(Calls(calls.begin(), calls.begin() + static_cast<long>(expected.size())), expected);
  // These four are looked up anywhere in the record, so their order among the calls is left open.
  for (const char16_t* name : {u"startLobby", u"startGame", u"openChangeHead", u"RequestQRCode"}) {
    // The length stands in for the name in the failure text and still identifies it: 10, 9, 14 and
    // 13 are all different.
    EXPECT_NE(std::find(calls.begin(), calls.end(), name), calls.end()) << std::u16string(name).size();
  }
  // The wait comes before the drain, so that work queued by then runs while the agent still exists
  // and is not left in the shared queue for a later test.
  sink_->WaitFor(1);
  engine::MainQueue::instance().RunPending();
}

TEST_F(HostJvmTest, HostCallbacksReachTheAgentOnTheMainThread) {
  CAgent agent;
  // The sink is built on a plain pointer to the agent, so the agent has to be alive whenever
  // queued callbacks are run.
  host::jni::SetHostCallbackSink(CAgent::MakeCallbackSink(&agent));
  std::vector<std::string> heads;
  agent.AddListener(services::kEventHeadFetched, host_test::RecordHeads(heads), nullptr, 0);
  const std::u16string path = u"/sdcard/头像/7.png";
  JavaHost::CallBackFromThread(7, &path);
  EXPECT_TRUE(heads.empty()) << "nothing reaches the bridge on the host's thread";
  engine::MainQueue::instance().RunPending();
  EXPECT_EQ(heads, std::vector<std::string>{"7 /sdcard/头像/7.png"});
  EXPECT_TRUE(engine::Director::instance().IsEnding()) << "the host's exit ends the director";
  // The director is shared by the whole process; without the reset later tests would find it still
  // ending.
  engine::Director::instance().Reset();
}

// With no number set for StartRecorder the start is refused, with 1 it succeeds. Both attempts
// reach the host, which is why the call is listed twice, and the false orientation arrives as 0.
TEST_F(HostJvmTest, HostDeviceRecordsOnlyWhenTheHostStarts) {
  host::jni::JniHostDevice device;
  JavaHost::SetText("GetUUID", u"device-1");
  EXPECT_EQ(device.GetUuid(), "device-1");
  EXPECT_FALSE(device.StartRecorder("/data/1_2.amr"));
  JavaHost::SetNumber("StartRecorder", 1);
  EXPECT_TRUE(device.StartRecorder("/data/1_2.amr"));
  device.StopRecorder();
  device.ChangeOrientation(false);
  EXPECT_EQ(JavaHost::TakeCalls(), (Calls{u"GetUUID", u"StartRecorder /data/1_2.amr", u"StartRecorder /data/1_2.amr",
                                          u"StopRecorder", u"changedActivityOrientation 0"}));
}

}  // namespace
}  // namespace host_test
