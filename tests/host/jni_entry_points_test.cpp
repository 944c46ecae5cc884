// The natives that the host calls, bound in a real JVM: the first native init starts the client, which the
// renderer's frames then drive through the host's login; the sink hears each callback on the host's thread; and the
// shipped library loads and binds every native by name.
#include "host/jni/jni_entry_points.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "app/app_delegate.h"
#include "app/loading_scene.h"
#include "engine/scene/director.h"
#include "engine/scratch_folder.h"
#include "engine/system/file_utils.h"
#include "host/jni/agent.h"
#include "host/jni/host_methods.h"
#include "host/jni/phone_application.h"
#include "host/jni/surface_created_handler.h"
#include "host_fixture.h"
#include "services/screen.h"
#include "support/build_paths.h"
#include "ui/button.h"
#include "ui/tip_dialog.h"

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

bool ShowsLoadingScene(engine::Scene* scene) {
  return scene != nullptr && scene->Children().size() == 1 &&
         dynamic_cast<CLoadingScene*>(scene->Children()[0].get()) != nullptr;
}

TEST_F(HostJvmTest, NativeInitStartsTheClientOnceAndFramesCarryItThroughTheHostsLogin) {
  const engine_test::ScratchFolder data("phone_start");
  JavaHost::NativeSetFolders(support::PackDir(), (data.path() / "player").string());
  auto& files = engine::FileUtils::instance();
  EXPECT_EQ(files.SearchPaths(), std::vector<std::string>{std::string(support::PackDir()) + "/"});
  EXPECT_EQ(files.WritablePath(), (data.path() / "player").string() + "/");
  auto& director = engine::Director::instance();
  double now = 0;
  director.SetClock([&now] { return now; });
  const auto lobby = engine::Scene::Create();
  AppDelegate::SetLobbySceneMaker([lobby] { return lobby; });
  JavaHost::SetText("getUserName", u"手机玩家");

  JavaHost::NativeInit(1024, 768);
  ASSERT_TRUE(host::jni::IsApplicationStarted());
  auto* agent = dynamic_cast<CAgent*>(IAgent::sharedAgent());
  ASSERT_NE(agent, nullptr) << "the phone's bridge is the process-wide one";
  EXPECT_DOUBLE_EQ(director.AnimationInterval(), 1.0 / 30);
  EXPECT_EQ(director.FrameSize().width, 1024);
  engine::Scene* const loading = director.RunningScene();
  ASSERT_TRUE(ShowsLoadingScene(loading));

  JavaHost::NativeInit(1280, 720);
  EXPECT_EQ(director.RunningScene(), loading) << "a surface made again restarts nothing";
  EXPECT_EQ(director.FrameSize().width, 1024);

  JavaHost::NativePause();
  EXPECT_FALSE(director.IsAnimating());
  JavaHost::NativeResume();
  EXPECT_TRUE(director.IsAnimating());

  // The loading scene asks the host to log in after 3.3 s; the host answers from a thread of its own, and the frame
  // after the answer reached the main thread hands over to the lobby.
  bool asked = false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (director.RunningScene() != lobby.get() && std::chrono::steady_clock::now() < deadline) {
    now += 1.0 / 30;
    JavaHost::NativeRender();
    const auto calls = JavaHost::TakeCalls();
    asked = asked || std::find(calls.begin(), calls.end(), u"doLogin") != calls.end();
    if (asked) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  EXPECT_TRUE(asked);
  EXPECT_GE(now, 3.3);
  EXPECT_TRUE(agent->IsPlatformLoginSuccess());
  EXPECT_EQ(std::string(agent->GetUserName()), "手机玩家");
  EXPECT_EQ(director.RunningScene(), lobby.get());

  // The surface's touches and the back key reach the client: a tap at a button's pixel (y down) clicks it, one
  // beside it does not, and the back key answers the dialog on top.
  int clicks = 0;
  auto button = ui::CButton::create("common/tip/ok.png");
  ASSERT_NE(button, nullptr);
  button->SetPosition({512, 200});
  button->setButtonEvent(ui::CButton::kClicked, [&clicks](ui::CButton::BtEvent) { ++clicks; });
  lobby->AddChild(button);
  const auto frame = [&now] {
    now += 0.1;
    JavaHost::NativeRender();
  };
  frame();
  JavaHost::NativeTap(512, 768 - 200);
  JavaHost::NativeTap(900, 100);
  EXPECT_EQ(clicks, 1);
  bool answered = false;
  ui::CTipDialog::popupWithOK(
      lobby.get(), "确定吗？", [&answered](ui::CTipDialog::EventType) { answered = true; }, 10, 0);
  frame();
  JavaHost::NativeBackKey();
  EXPECT_TRUE(answered);

  for (const std::string& name : files.MissingNames()) {
    EXPECT_EQ(name.rfind(files.WritablePath(), 0), 0u) << "a resource missing from the pack: " << name;
  }

  AppDelegate::SetLobbySceneMaker(nullptr);
  services::SetScreen(nullptr);
  director.Reset();
}

TEST_F(HostJvmTest, TheLibraryLoadsAndAnswersEveryNativeByName) {
  JavaHost::CallThroughLibrary(TEAHOUSE_JNI_LIBRARY);
  EXPECT_TRUE(sink_->WaitFor(0).empty()) << "the calls went to the loaded library, which has no sink";
}

}  // namespace
}  // namespace host_test
