// The natives that the host calls, bound in a real JVM: the first native init starts the client, which the
// renderer's frames then drive through the host's login; the sink hears each callback on the host's thread; and the
// shipped library loads and binds every native by name.
#include "host/jni/jni_entry_points.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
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
#include "host/jni/link_key.h"
#include "host/jni/phone_application.h"
#include "host/jni/surface_created_handler.h"
#include "host_fixture.h"
#include "loopback_peer.h"
#include "protocol/lobby.h"
#include "services/event_ids.h"
#include "services/net_manage_interface.h"
#include "services/result_codes.h"
#include "services/screen.h"
#include "services/server_list.h"
#include "session/little_endian.h"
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

  const auto events = sink_->WaitFor(8);
  EXPECT_EQ(Whats(events), (std::vector<std::string>{"head 17 /sdcard/头像/17.png / 玩家", "qr /sdcard/头像/17.png",
                                                     "share", "exit", "head -3  / 玩家", "qr ", "share", "exit"}));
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

// The client starts once in a process; ctest runs each test in a process of its own.
constexpr char kStartedBefore[] = "the client was started by an earlier test of this process";
// The session's keep-alive request.
constexpr unsigned kEchoRequest = 10320002;

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
    ++count;
  }
  return count;
}

bool ShowsLoadingScene(engine::Scene* scene) {
  return scene != nullptr && scene->Children().size() == 1 &&
         dynamic_cast<CLoadingScene*>(scene->Children()[0].get()) != nullptr;
}

TEST_F(HostJvmTest, NativeInitStartsTheClientOnceAndFramesCarryItThroughTheHostsLogin) {
  if (host::jni::IsApplicationStarted()) {
    GTEST_SKIP() << kStartedBefore;
  }
  const engine_test::ScratchFolder data("phone_start");
  JavaHost::NativeSetFolders(support::PackDir(), (data.path() / "player").string());
  auto& files = engine::FileUtils::instance();
  EXPECT_EQ(files.SearchPaths(), std::vector<std::string>{support::PackDir() + "/"});
  EXPECT_EQ(files.WritablePath(), (data.path() / "player").string() + "/");
  auto& director = engine::Director::instance();
  double now = 0;
  director.SetClock([&now] { return now; });
  const auto lobby = engine::Scene::Create();
  AppDelegate::SetLobbySceneMaker([lobby] { return lobby; });
  JavaHost::SetText("getUserName", u"手机玩家");

  testing::internal::CaptureStderr();
  JavaHost::NativeInit(1024, 768);
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(host::jni::IsApplicationStarted());
  // The default pack holds no link key, and the start says so once.
  EXPECT_EQ(Occurrences(log, host::jni::kLinkKeyFile), 1u) << log;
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

  // A QR code that the client asks for comes back on a thread of the host's and reaches the bridge's listeners on
  // the main thread, with the picture's path.
  JavaHost::SetText("RequestQRCode", u"/sdcard/二维码/邀请.png");
  std::vector<std::string> codes;
  bool onMainThread = true;
  const int listener = agent->AddListener(
      services::kEventQrCodeFetched,
      [&codes, &onMainThread, main = std::this_thread::get_id()](int, int, long long a, long long) {
        codes.push_back(*reinterpret_cast<const std::string*>(a));
        onMainThread = onMainThread && std::this_thread::get_id() == main;
      },
      nullptr, 0);
  agent->AsynRequestQRCode();
  const auto qrDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (codes.empty() && std::chrono::steady_clock::now() < qrDeadline) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  agent->RemoveListener(listener);
  EXPECT_EQ(codes, std::vector<std::string>{"/sdcard/二维码/邀请.png"});
  EXPECT_TRUE(onMainThread);

  // Without the key the network manager refuses to connect rather than speak to a server unenciphered.
  session_test::LoopbackListener server;
  ServerList::SetFixedServer("127.0.0.1", server.port());
  EXPECT_EQ(INetManage::shareNetMgr()->Start(), services::kErrorNoLink);
  EXPECT_FALSE(INetManage::shareNetMgr()->IsWorking());
  const bool connected = server.Accept(std::chrono::milliseconds(200)) != nullptr;
  EXPECT_FALSE(connected) << "the client connected with no key";
  ServerList::SetFixedServer("", 0);

  for (const std::string& name : files.MissingNames()) {
    EXPECT_EQ(name.rfind(files.WritablePath(), 0), 0u) << "a resource missing from the pack: " << name;
  }

  AppDelegate::SetLobbySceneMaker(nullptr);
  services::SetScreen(nullptr);
  director.Reset();
}

TEST_F(HostJvmTest, ThePacksLinkKeyKeysTheLinkAndIsNeverLogged) {
  if (host::jni::IsApplicationStarted()) {
    GTEST_SKIP() << kStartedBefore;
  }
  // The operator's pack: the default one with the key file beside its "Agent.xml".
  const engine_test::ScratchFolder pack("phone_keyed_pack");
  for (const auto& entry : std::filesystem::directory_iterator(support::PackDir())) {
    std::filesystem::create_symlink(entry.path(), pack.path() / entry.path().filename());
  }
  std::ofstream(pack.File(host::jni::kLinkKeyFile)) << session_test::kLinkKey << "\n";
  const engine_test::ScratchFolder data("phone_keyed_data");
  JavaHost::NativeSetFolders(pack.path().string(), data.File("player"));
  session_test::LoopbackListener server;
  ServerList::SetFixedServer("127.0.0.1", server.port());
  auto& director = engine::Director::instance();
  double now = 0;
  director.SetClock([&now] { return now; });
  AppDelegate::SetLobbySceneMaker([] { return engine::Scene::Create(); });

  testing::internal::CaptureStderr();
  JavaHost::NativeInit(1024, 768);
  INetManage* net = INetManage::shareNetMgr();
  EXPECT_EQ(net->Start(), 0);
  auto peer = server.Accept();
  // The login goes out once a frame has dispatched the news of the link, and the keep-alive echo on its own time;
  // the peer reads both with the pack's key.
  const auto opcode = [](const session_test::PeerConnection::Frame& frame) {
    return frame.body.size() >= 4 ? netmsg::LoadLE32(frame.body.data()) : 0u;
  };
  std::vector<unsigned> opcodes;
  std::optional<netmsg::PROCPATH> loginPath;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (peer != nullptr && !loginPath && std::chrono::steady_clock::now() < deadline) {
    now += 1.0 / 30;
    JavaHost::NativeRender();
    net->DealNetMsg();
    if (const auto frame = peer->ReadFrame(std::chrono::milliseconds(10))) {
      opcodes.push_back(opcode(*frame));
      if (opcodes.back() == plovex::MSG_LOBBY_LOGIN_REQUEST::kOpcode) {
        loginPath = frame->path;
      }
    }
  }
  const std::string log = testing::internal::GetCapturedStderr();

  ASSERT_NE(peer, nullptr) << "the client did not connect";
  EXPECT_EQ(loginPath, (netmsg::PROCPATH{0, 0, 1003})) << "no login the peer could read with the pack's key";
  for (const unsigned code : opcodes) {
    EXPECT_TRUE(code == kEchoRequest || code == plovex::MSG_LOBBY_LOGIN_REQUEST::kOpcode) << code;
  }
  EXPECT_EQ(log.find(session_test::kLinkKey), std::string::npos) << "the key is never logged";
  EXPECT_EQ(log.find(host::jni::kLinkKeyFile), std::string::npos) << log;

  net->Stop();
  ServerList::SetFixedServer("", 0);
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
