// The natives that the host calls, bound in a real JVM: the sink hears each callback on the host's thread, and the
// shipped library loads, binds every native by name and does nothing while no sink is set.
#include "host/jni/jni_entry_points.h"

#include <string>
#include <thread>
#include <vector>

#include "host/jni/host_methods.h"
#include "host/jni/surface_created_handler.h"
#include "host_fixture.h"

namespace host_test {
namespace {

std::vector<std::string> Whats(const std::vector<RecordingSink::Event>& events) {
  std::vector<std::string> whats;
  for (const auto& event : events) {
    whats.push_back(event.what);
  }
  return whats;
}

TEST_F(HostJvmTest, CallbacksFromAHostThreadReachTheSinkThere) {
  JavaHost::SetText("getUserName", u"玩家");
  sink_->duringHead = [] { return host::jni::GetUserName().value; };
  const std::u16string path = u"/sdcard/头像/17.png";
  JavaHost::CallBackFromThread(17, &path);
  JavaHost::CallBackFromThread(-3, nullptr);

  const auto events = sink_->WaitFor(6);
  EXPECT_EQ(Whats(events), (std::vector<std::string>{"head 17 /sdcard/头像/17.png / 玩家", "share", "exit",
                                                     "head -3  / 玩家", "share", "exit"}));
  for (const auto& event : events) {
    EXPECT_NE(event.thread, std::this_thread::get_id());
  }
}

TEST_F(HostJvmTest, NativeInitHandsTheSurfaceSizeToTheHandler) {
  std::vector<std::pair<int, int>> sizes;
  host::jni::SetSurfaceCreatedHandler([&](int width, int height) { sizes.emplace_back(width, height); });
  JavaHost::NativeInit(1920, 1080);
  host::jni::SetSurfaceCreatedHandler(nullptr);
  JavaHost::NativeInit(1280, 720);
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
}

TEST_F(HostJvmTest, TheLibraryLoadsAndAnswersEveryNativeByName) {
  JavaHost::CallThroughLibrary(TEAHOUSE_JNI_LIBRARY);
  EXPECT_TRUE(sink_->WaitFor(0).empty()) << "the calls went to the loaded library, which has no sink";
}

}  // namespace
}  // namespace host_test
