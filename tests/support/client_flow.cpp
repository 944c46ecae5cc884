#include "support/client_flow.h"
#include "support/build_paths.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

#include "app/app_delegate.h"
#include "app/lobby_plug.h"
#include "engine/render/gl.h"
#include "engine/render/renderer.h"
#include "engine/render/window.h"
#include "engine/scene/director.h"
#include "engine/system/file_utils.h"
#include "host/desktop/desktop_client.h"
#include "host/desktop/options.h"
#include "services/net_manage_interface.h"

namespace support {
namespace {

// A hidden node cuts off its whole subtree: a matching visible parent whose hidden child holds two
// more matches counts 1, not 3.
int Count(engine::Node* node, const std::function<bool(const engine::Node&)>& match) {
  if (node == nullptr || !node->IsVisible()) {
    return 0;
  }
  int count = match(*node) ? 1 : 0;
  for (const auto& child : node->Children()) {
    count += Count(child.get(), match);
  }
  return count;
}

// The client of a flow is the whole client, lobby included, as the desktop program starts it; a test may still put
// a lobby of its own behind the hook.
[[maybe_unused]] const bool kLobbyPlugged = (PlugLobbyIntoClient(), true);

}  // namespace

standin::GameRegistry ClientFlow::ListedGames(std::initializer_list<int> gameIds) {
  standin::GameRegistry games;
  for (const int id : gameIds) {
    games.Add(id, [] { return std::unique_ptr<standin::TableGame>(); });
  }
  return games;
}

// Default folders mean no prepare step, a data folder named "data" and the build's pack as
// resources.
ClientFlow::ClientFlow(engine::Size window, standin::GameRegistry games)
    : ClientFlow(window, std::move(games), Folders{}) {}

ClientFlow::ClientFlow(engine::Size window, standin::GameRegistry games, const Folders& folders)
    : games_(std::move(games)),
      dataFolder_(std::filesystem::temp_directory_path() / ("flow_" + std::to_string(::getpid()))) {
  // The name holds only the process id, so an earlier flow of this process, or an old process with
  // the same id, may have left files here. Two flows alive at once in one process would share the
  // folder.
  std::filesystem::remove_all(dataFolder_);
  if (folders.prepare) {
    std::filesystem::create_directories(dataFolder_);
    folders.prepare(dataFolder_);
  }
  // Port 0 lets the system pick a free port; the real one is kept in port_ so that a restart can
  // listen where the client already connects.
  StartServer(0);
  port_ = server_->port();

  host::desktop::DesktopOptions options;
  options.serverHost = "127.0.0.1";
  options.serverPort = port_;
  // Joining with an absolute path would drop the scratch folder from the result, so these names
  // have to be relative.
  options.dataFolder = (dataFolder_ / folders.data).string();
  options.resourcesFolder = folders.resources.empty() ? support::PackDir() : (dataFolder_ / folders.resources).string();
  options.width = static_cast<int>(window.width);
  options.height = static_cast<int>(window.height);
  options.sessionKey = kLinkKey;
  host::desktop::SetUpDesktopHost(options);
  host_ = std::make_unique<engine::testing::TestHost>(window, true);
  application_ = std::make_unique<AppDelegate>();
  application_->applicationDidFinishLaunching();
  // The start may ask for resources before the first frame: they count for the flow.
}

// The link is stopped first, while the server and the client still stand. The host then goes
// before the application, the reverse of what the member order would do by itself. The error code
// overload keeps a failed removal from throwing out of the destructor.
ClientFlow::~ClientFlow() {
  INetManage::shareNetMgr()->Stop();
  host_.reset();
  application_.reset();
  server_.reset();
  std::error_code error;
  std::filesystem::remove_all(dataFolder_, error);
}

void ClientFlow::StartServer(std::uint16_t port) {
  standin::ServerOptions options;
  options.port = port;
  options.key = kLinkKey;
  // The server reads time from the flow's own clock through this pointer, so its time moves only
  // when Frames steps it.
  options.clock = [this] { return clock_.now(); };
  options.games = games_;
  server_ = std::make_unique<standin::StandinServer>(std::move(options));
  if (!server_->ok()) {
    ADD_FAILURE() << "the stand-in cannot listen: " << server_->error();
  }
  // The count and the known ids belong to one run of the server; a new run may hand out the same
  // ids again.
  accepted_ = 0;
  seen_.clear();
}

void ClientFlow::KillServer() {
  server_.reset();
}

// Call KillServer first: StartServer builds the new server before an old one would be released,
// and both would want the same port.
void ClientFlow::RestartServer() {
  StartServer(port_);
}

void ClientFlow::Pump() {
  if (!server_) {
    // The client's link runs on its own thread: a frame gives it the same short real time as with a server.
    ::poll(nullptr, 0, kPassMs);
    return;
  }
  server_->Poll(kPassMs);
  // Ids stay in seen_ after their connection drops, so each id counts once per run of the server.
  for (const int id : server_->ConnectionIds()) {
    if (std::find(seen_.begin(), seen_.end(), id) == seen_.end()) {
      seen_.push_back(id);
      ++accepted_;
    }
  }
}

void ClientFlow::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The cast cuts 33.33 down to 33, so 30 frames move the clock by 990 while the client is
    // stepped by a full second.
    clock_.Step(static_cast<long long>(kFrameSeconds * 1000));
    Pump();
    const engine::Renderer* renderer = engine::Director::instance().GetRenderer();
    const double submitted = renderer != nullptr ? renderer->SubmitSeconds() : 0;
    const double started = engine::Renderer::ThreadCpuSeconds();
    host_->Step(1, kFrameSeconds);
    // Fetched again because the step may have created or replaced the renderer. If the step took 5
    // ms of thread time and submitting grew by 2 ms, 3 ms are added.
    renderer = engine::Director::instance().GetRenderer();
    const double driver = renderer != nullptr ? renderer->SubmitSeconds() - submitted : 0;
    clientCpu_ += engine::Renderer::ThreadCpuSeconds() - started - driver;
    if (engine::Window* shown = presenting_ ? engine::Director::instance().GetWindow() : nullptr) {
      shown->Present();
      // The offscreen surface's swap is no swap at all: without it, the driver keeps every frame's commands.
      glFinish();
    }
  }
}

void ClientFlow::DrawEveryFrame() {
  presenting_ = true;
  engine::Director::instance().StartAnimation();
}

// The predicate is asked before each frame and once after the last, so a limit of 3 allows four
// checks and three frames, and a limit of 0 still checks once.
bool ClientFlow::WaitFor(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) {
      return true;
    }
    Frames();
  }
  return predicate();
}

bool ClientFlow::WaitForServer(const std::function<bool()>& predicate, int maxMs) {
  // The limit is real time, since the test clock does not move here; the last pump may overrun it
  // slightly.
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(maxMs);
  while (!predicate()) {
    if (std::chrono::steady_clock::now() >= until) {
      return false;
    }
    Pump();
  }
  return true;
}

engine::Vec2 ClientFlow::Centre(const engine::Node& node) {
  const engine::Size size = node.ContentSize();
  return node.ConvertToWorldSpace({size.width / 2, size.height / 2});
}

// True means that a node was found and tapped, not that it reacted. The node pointer is not used
// after the frame, which may remove the node.
bool ClientFlow::TapText(std::string_view text) {
  const engine::Node* node = host_->FindByText(text);
  if (node == nullptr) {
    return false;
  }
  host_->Tap(Centre(*node));
  Frames();
  return true;
}

bool ClientFlow::TapPicture(std::string_view name) {
  const engine::Node* node = host_->FindByPicture(name);
  if (node == nullptr) {
    return false;
  }
  host_->Tap(Centre(*node));
  Frames();
  return true;
}

void ClientFlow::Back() {
  host_->Back();
  Frames();
}

int ClientFlow::CountVisible(const std::function<bool(const engine::Node&)>& match) const {
  return Count(engine::Director::instance().RunningScene(), match);
}

std::string ClientFlow::Screenshot(const std::string& name) {
  const std::filesystem::path folder = support::ScreenshotDir();
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  return host_->Screenshot(path) ? path : std::string();
}

std::vector<std::string> ClientFlow::MissingResources() const {
  std::vector<std::string> missing;
  const std::string data = dataFolder_.string();
  for (std::string& name : host_->MissingResources()) {
    // The prefix is the whole scratch folder, so misses in a resources folder placed under it are
    // left out as well.
    if (!name.starts_with(data)) {
      missing.push_back(std::move(name));
    }
  }
  return missing;
}

void ExpectNoMissingResource(const ClientFlow& flow) {
  for (const std::string& name : flow.MissingResources()) {
    ADD_FAILURE() << "missing resource: " << name;
  }
}

}  // namespace support
