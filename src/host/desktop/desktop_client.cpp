/*
 * Builds the running client from the parsed options and takes it down again. SetUpDesktopHost
 * fills the process-wide services that the client uses later, such as the search paths, device,
 * agent and voice decoder. RunDesktopClient calls it first, then opens the window and renderer,
 * attaches both to the director and runs the frames. The window stays owned by RunDesktopClient
 * and the director only borrows it, so it is detached before the function returns.
 */
#include "host/desktop/desktop_client.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/app_delegate.h"
#include "app/host_device.h"
#include "app/lobby_plug.h"
#include "engine/audio/audio_engine.h"
#include "engine/input/event_pump.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "engine/system/log.h"
#include "host/desktop/amr_codec.h"
#include "host/desktop/desktop_agent.h"
#include "host/desktop/desktop_host_device.h"
#include "host/desktop/identity_store.h"
#include "services/net_manage_interface.h"
#include "services/server_list.h"

namespace host::desktop {
namespace {

constexpr char kWindowTitle[] = "茶馆";

// The data folder holds the identity: made private to its owner when this program creates it.
bool PrepareDataFolder(const std::string& folder) {
  std::error_code error;
  // A folder that already exists gives false without an error, so only a folder created just now
  // has its mode changed below; one the user prepared keeps its permissions.
  const bool made = std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder, error)) {
    return false;
  }
  if (made) {
    ::chmod(folder.c_str(), S_IRWXU);
  }
  return true;
}

std::optional<engine::PcmSound> DecodeVoice(std::string_view bytes) {
  // A file that DecodeAmr refuses gives no sound at all, not the part before the damage.
  auto samples = DecodeAmr(bytes);
  if (!samples) {
    return std::nullopt;
  }
  engine::PcmSound sound;
  sound.sampleRate = kAmrSampleRate;
  sound.channels = 1;
  sound.samples = std::move(*samples);
  return sound;
}

}  // namespace

std::string DefaultPackFolder() {
  std::error_code error;
  // The link names the running program wherever it was started from: /opt/teahouse/bin/teahouse
  // gives /opt/teahouse/pack. If it cannot be resolved, the fallback is relative to the working
  // directory.
  const auto program = std::filesystem::canonical("/proc/self/exe", error);
  if (error) {
    return "pack";
  }
  return (program.parent_path().parent_path() / "pack").string();
}

void SetUpDesktopHost(const DesktopOptions& options) {
  // A failure is only logged; the steps below run all the same, and storing an identity there can
  // then fail as well.
  if (!PrepareDataFolder(options.dataFolder)) {
    engine::LogWrite(engine::LogPriority::kError, "teahouse",
                     "the data folder %s cannot be used: the client runs, and keeps nothing of this start",
                     options.dataFolder.c_str());
  }
  auto& files = engine::FileUtils::instance();
  files.SetWritablePath(options.dataFolder);
  // The order is the priority: the resources folder goes in first so that its files are found
  // before those of the pack.
  std::vector<std::string> search;
  if (!options.resourcesFolder.empty()) {
    search.push_back(options.resourcesFolder);
  }
  search.push_back(DefaultPackFolder());
  files.SetSearchPaths(std::move(search));

  std::string identity = LoadOrCreateIdentity(options.dataFolder);
  if (identity.empty()) {
    // Without an identity the login could never succeed: this start plays under one of its own, not kept.
    identity = NewIdentity();
    engine::LogWrite(engine::LogPriority::kWarning, "teahouse", "this start plays under an identity that is not kept");
  }
  // This comes after the fallback above, so that the device and the agent carry the same identity.
  app::SetHostDevice(std::make_shared<DesktopHostDevice>(identity));
  // A second set-up in one process (flow tests) finds a bridge in use: the new one is then the caller's to free.
  auto agent = std::make_unique<DesktopAgent>(identity, options.name, options.dataFolder);
  // Ownership passes on only when the install succeeds; otherwise the unique_ptr still holds the
  // new agent and destroys it on return.
  if (IAgent::InstallSharedAgent(agent.get())) {
    static_cast<void>(agent.release());
  }
  INetManage::SetLinkKey(options.sessionKey);
  // Port 0 means that no server was given: ParseServer refuses 0, so it cannot be a player's
  // choice.
  if (options.serverPort != 0) {
    ServerList::SetFixedServer(options.serverHost, options.serverPort);
  }
  engine::AudioEngine::instance().SetDecoder(".amr", DecodeVoice);
}

int RunDesktopClient(const DesktopOptions& options) {
  SetUpDesktopHost(options);
  const engine::Size size{static_cast<float>(options.width), static_cast<float>(options.height)};
  auto window = engine::Window::Open(kWindowTitle, size);
  if (!window) {
    std::fprintf(stderr, "teahouse: no window can be opened\n");
    return 1;
  }
  auto& director = engine::Director::instance();
  auto renderer = std::make_unique<engine::Renderer>();
  // A failure here returns before the director has been given anything, so there is nothing to
  // detach.
  if (!renderer->Init()) {
    std::fprintf(stderr, "teahouse: no drawing context can be made\n");
    return 1;
  }
  director.SetRenderer(std::move(renderer));
  director.SetWindow(window.get());
  // The frame follows what the window can really draw on, while the design resolution stays at the
  // requested size; the two may differ.
  director.SetFrameSizeQuietly(window->DrawableSize());
  director.SetDesignResolutionSize(size);
  PlugLobbyIntoClient();
  AppDelegate application;
  auto& events = engine::EventPump::instance();
  events.SetBackgroundHandler([&application] { application.applicationDidEnterBackground(); });
  events.SetForegroundHandler([&application] { application.applicationWillEnterForeground(); });
  application.applicationDidFinishLaunching();
  director.Run();
  // Both handlers refer to the local application, so they are cleared before it goes out of scope;
  // an event after that would reach a dead object.
  events.SetBackgroundHandler(nullptr);
  events.SetForegroundHandler(nullptr);
  // The director is emptied while renderer and window still exist. Its borrowed window pointer
  // goes last, before the window itself is destroyed on return.
  director.Reset();
  director.SetRenderer(nullptr);
  director.SetWindow(nullptr);
  return 0;
}

}  // namespace host::desktop
