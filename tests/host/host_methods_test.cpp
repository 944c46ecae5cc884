// The client's calls into a real JVM's Java host: arguments and results, Chinese text, and every way a call fails.
#include "host/jni/host_methods.h"

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/jni/utf16_text.h"
#include "host_fixture.h"

namespace host_test {
namespace {

using host::jni::HostCallStatus;
using Calls = std::vector<std::u16string>;

// The getters' answers are set before DoLogin, and the host then calls back in its own time. The
// list taken at the end is compared as a whole, so an extra call, a lost one or a changed order
// fails the test.
TEST_F(HostJvmTest, LoginReadsTheIdentityAfterTheHostCallsBackFromItsOwnThread) {
  JavaHost::SetText("getUserName", u"张三丰🀄");
  JavaHost::SetText("getUserKey", u"k-20260101");
  JavaHost::SetText("getKZAccount", u"qz帐号");
  JavaHost::SetNumber("getUserSex", 0);
  JavaHost::SetNumber("getKZSpreaderId", 11);
  JavaHost::SetNumber("getKZProvinceId", 43);
  JavaHost::SetNumber("getKZRegionId", -4301);

  EXPECT_EQ(host::jni::DoLogin(), HostCallStatus::kDone);
  // The callback arrives on another thread, so the test has to wait for it. WaitFor gives up after
  // ten seconds with what there is, and the assertion below then stops the test before events[0]
  // is read.
  const auto events = sink_->WaitFor(1);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].what, "login");
  EXPECT_NE(events[0].thread, std::this_thread::get_id());

  const auto name = host::jni::GetUserName();
  EXPECT_TRUE(name.done());
  EXPECT_EQ(name.value, "张三丰🀄");
  EXPECT_EQ(host::jni::GetUserKey().value, "k-20260101");
  // No text was set for this getter, so the host answers null. That arrives as a finished call
  // with an empty value; a failed call has an empty value too, and only the status tells them
  // apart.
  const auto face = host::jni::GetUserFaceUrl();
  EXPECT_TRUE(face.done()) << "a null string is an answer";
  EXPECT_EQ(face.value, "");
  EXPECT_EQ(host::jni::GetKzAccount().value, "qz帐号");
  // Zero is also the neutral value of a failed int call, so done() has to be checked beside it.
  const auto sex = host::jni::GetUserSex();
  EXPECT_TRUE(sex.done());
  EXPECT_EQ(sex.value, 0);
  EXPECT_EQ(host::jni::GetKzSpreaderId().value, 11);
  EXPECT_EQ(host::jni::GetKzProvinceId().value, 43);
  EXPECT_EQ(host::jni::GetKzRegionId().value, -4301);
  EXPECT_EQ(JavaHost::TakeCalls(), (Calls{u"doLogin", u"getUserName", u"getUserKey", u"getUserFaceUrl", u"getKZAccount",
                                          u"getUserSex", u"getKZSpreaderId", u"getKZProvinceId", u"getKZRegionId"}));
}

TEST_F(HostJvmTest, EachMethodReachesTheHostWithItsArguments) {
  struct Case {
    std::function<HostCallStatus()> call;
    std::u16string seen;
  };
  // Each row pairs one call with the single line that the Java host writes down for it. The
  // orientation flag travels as an int, true as 1 and false as 0.
  const Case cases[] = {
      {[] {
         return host::jni::DoPay({10, 20, 123456, 4001, 10, -5, 7});
       },
       u"doPay 10 20 123456 4001 10 -5 7"},
      {[] { return host::jni::RequestHead(2147483647); }, u"RequestHead 2147483647"},
      {[] { return host::jni::Share("/data/Share.jpg", "快来玩 🀄"); }, u"Share /data/Share.jpg 快来玩 🀄"},
      {[] { return host::jni::OpenUrl("http://127.0.0.1/Api/Web/help1.html?appCode=4001"); },
       u"OpenURL http://127.0.0.1/Api/Web/help1.html?appCode=4001"},
      {[] { return host::jni::GoUpdate("http://127.0.0.1/新版本.apk"); }, u"goUpdate http://127.0.0.1/新版本.apk"},
      {host::jni::StartLobby, u"startLobby"},
      {host::jni::StartGame, u"startGame"},
      {host::jni::OpeVexa, u"opeVexa"},
      {host::jni::OpenChangeHead, u"openChangeHead"},
      {host::jni::RequestQrCode, u"RequestQRCode"},
      {host::jni::StopRecorder, u"StopRecorder"},
      {[] { return host::jni::ChangedActivityOrientation(true); }, u"changedActivityOrientation 1"},
      {[] { return host::jni::ChangedActivityOrientation(false); }, u"changedActivityOrientation 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(host::jni::Utf8FromUtf16(c.seen));
    EXPECT_EQ(c.call(), HostCallStatus::kDone);
    // Taking the calls also empties the host's list, so each round sees its own call alone, and a
    // call that went out twice would fail.
    EXPECT_EQ(JavaHost::TakeCalls(), Calls{c.seen});
  }

  // These two return a value beside the status and so do not fit the table above.
  JavaHost::SetNumber("StartRecorder", 1);
  const auto started = host::jni::StartRecorder("/data/1001_7.amr");
  EXPECT_TRUE(started.done());
  EXPECT_EQ(started.value, 1);
  JavaHost::SetText("GetUUID", u"8f14e45fceea167a");
  EXPECT_EQ(host::jni::GetUuid().value, "8f14e45fceea167a");
  EXPECT_EQ(JavaHost::TakeCalls(), (Calls{u"StartRecorder /data/1001_7.amr", u"GetUUID"}));
}

// Java strings are UTF-16: characters outside the BMP travel as surrogate pairs, a NUL is a character like any
// other, and what is not well-formed on one side arrives as U+FFFD on the other, never as a broken string.
TEST_F(HostJvmTest, TextCrossesInBothDirectionsAsUtf16) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // The second row turns four UTF-8 bytes into two UTF-16 units. The third gives its length
  // explicitly, because a string built from the bare literal would end at the NUL and hold just
  // "a".
  const Case both[] = {
      {"麻将", u"麻将"},
      {"\xF0\x9F\x80\x84", u"\xD83C\xDC04"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : both) {
    EXPECT_EQ(host::jni::OpenUrl(c.utf8), HostCallStatus::kDone);
    EXPECT_EQ(JavaHost::TakeCalls(), Calls{u"OpenURL " + c.utf16});
    JavaHost::SetText("getUserName", c.utf16);
    EXPECT_EQ(host::jni::GetUserName().value, c.utf8);
    // Drops the getUserName line, which would otherwise stand before OpenURL in the next round's
    // list.
    JavaHost::TakeCalls();
  }

  // The number of U+FFFD depends on the kind of damage: the overlong pair gives two and the
  // encoded surrogate three, one for each byte, while a character cut off after two of its three
  // bytes gives a single one.
  EXPECT_EQ(host::jni::OpenUrl("\xC0\x80|\xED\xA0\x80|\xE4\xB8"), HostCallStatus::kDone);
  EXPECT_EQ(JavaHost::TakeCalls(), Calls{u"OpenURL \uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD"});
  // The bar keeps the two surrogates apart, as side by side they would form a valid pair. Each
  // lone one comes back as the three UTF-8 bytes of U+FFFD.
  JavaHost::SetText("getUserName", std::u16string(u"\xD83C|\xDC04", 3));
  EXPECT_EQ(host::jni::GetUserName().value, "\xEF\xBF\xBD|\xEF\xBF\xBD");
}

// A call that cannot be made does nothing, returns the neutral value, leaves no exception pending, and the next
// call goes through as usual.
TEST_F(HostJvmTest, FailedCallsGiveTheNeutralValueAndLeaveNoException) {
  // Text, int and void calls are reduced to this one shape so that a single table can hold them.
  struct Outcome {
    HostCallStatus status;
    bool neutral;
  };
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<Outcome()> call;
    HostCallStatus expected;
  };
  const auto text = [](const host::jni::HostResult<std::string>& r) { return Outcome{r.status, r.value.empty()}; };
  const auto number = [](const host::jni::HostResult<std::int32_t>& r) { return Outcome{r.status, r.value == 0}; };
  // A void call has no value to check, so it counts as neutral and only its status matters.
  const auto none = [](HostCallStatus s) { return Outcome{s, true}; };
  // A missing class counts as kNoHost, just like a missing or foreign instance. kNoMethod means
  // that the class was found but has no method with this name and signature together.
  const Case cases[] = {
      {"a method the host lacks", [] {},
       [&] { return text(host::jni::CallHostString("getUserNick", "()Ljava/lang/String;")); },
       HostCallStatus::kNoMethod},
      {"a known name with another signature", [] {},
       [&] { return number(host::jni::CallHostInt("getUserName", "()I")); }, HostCallStatus::kNoMethod},
      {"a getter that throws", [] { JavaHost::FailOn("getUserName"); }, [&] { return text(host::jni::GetUserName()); },
       HostCallStatus::kThrew},
      {"an int method that throws", [] { JavaHost::FailOn("StartRecorder"); },
       [&] { return number(host::jni::StartRecorder("/data/1_1.amr")); }, HostCallStatus::kThrew},
      {"a void method with arguments that throws", [] { JavaHost::FailOn("Share"); },
       [&] { return none(host::jni::Share("/data/Share.jpg", "分享")); }, HostCallStatus::kThrew},
      {"no host object yet", [] { JavaHost::SetInstanceMode(InstanceMode::kNone); },
       [&] { return text(host::jni::GetUserName()); }, HostCallStatus::kNoHost},
      {"an object that is no host", [] { JavaHost::SetInstanceMode(InstanceMode::kStranger); },
       [&] { return number(host::jni::GetUserSex()); }, HostCallStatus::kNoHost},
      {"getInstance throws", [] { JavaHost::SetInstanceMode(InstanceMode::kThrows); },
       [&] { return none(host::jni::DoLogin()); }, HostCallStatus::kNoHost},
      {"a class the host lacks", [] {},
       [&] { return none(host::jni::CallHostStaticVoid("com/qz/api/Absent", "changedActivityOrientation", "(I)V")); },
       HostCallStatus::kNoHost},
      {"a static method the class lacks", [] {},
       [&] {
         return none(host::jni::CallHostStaticVoid(host::jni::kHostUtilsClass, "changedActivityOrientation", "(Z)V"));
       },
       HostCallStatus::kNoMethod},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    JavaHost::Reset();
    // With a real answer waiting, an empty result from a getUserName case can only come from the
    // failure.
    JavaHost::SetText("getUserName", u"玩家");
    // Must follow Reset, which would undo the arranged failure.
    c.arrange();
    const Outcome outcome = c.call();
    EXPECT_EQ(outcome.status, c.expected);
    EXPECT_TRUE(outcome.neutral);
    // Asked before TakeCalls, because that makes JNI calls of its own, which must not run with an
    // exception pending.
    EXPECT_FALSE(Env()->ExceptionCheck());
    EXPECT_EQ(JavaHost::TakeCalls(), Calls{});

    // Brings back the ordinary instance and methods. The call after it shows that the client does
    // not hold on to an earlier failure.
    JavaHost::Reset();
    JavaHost::SetText("getUserName", u"玩家");
    EXPECT_EQ(host::jni::GetUserName().value, "玩家");
  }
}

// A thread of the client's own is attached for its calls and detached when it ends, so that the VM does not keep
// a Java thread for it.
TEST_F(HostJvmTest, ClientThreadsAreAttachedForTheirCallsAndDetachedAtTheirEnd) {
  JavaHost::SetText("GetUUID", u"device-1");
  std::vector<std::string> answers;
  // The second call shows that the thread can still reach the host after the first. The vector
  // needs no lock, since the test reads it only after the join.
  std::thread worker([&] {
    answers.push_back(host::jni::GetUuid().value);
    answers.push_back(host::jni::GetUuid().value);
  });
  worker.join();
  EXPECT_EQ(answers, (std::vector<std::string>{"device-1", "device-1"}));
  // Detaching belongs to the thread's end, so this can be asked only once join has returned.
  EXPECT_FALSE(JavaHost::LastCallerAlive());
}

}  // namespace
}  // namespace host_test
