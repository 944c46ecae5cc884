// The whole client against an in-process stand-in server, stepped together on one test clock, with a player's steps.
//
// The client starts as the desktop program does (app delegate, desktop host with a scratch data folder, the
// server's address, a hidden window of the chosen size). Each frame pumps the server once, briefly, and then
// steps the client by one frame; every wait is a bounded number of frames and nothing sleeps.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/testing/test_host.h"
#include "standin/standin_server.h"
#include "support/stepped_clock.h"

class AppDelegate;

namespace support {

class ClientFlow {
 public:
  // The link key the client and the stand-in share in flow tests.
  static constexpr char kLinkKey[] = "flow-tests-link-key-023";
  static constexpr float kFrameSeconds = 1.0f / 30;
  // How long a frame waits for the server's sockets, at most.
  static constexpr int kPassMs = 2;
  // Starts the stand-in on a free loopback port, playing the given games, and the client in a window of the given
  // size.
  explicit ClientFlow(engine::Size window = {1365, 768},
                      standin::GameRegistry games = standin::GameRegistry::BuiltIn());
  // The folders a client starts with, under the flow's scratch folder, which is fresh and removed at the end.
  struct Folders {
    // Puts files in place before the client starts; given the scratch folder.
    std::function<void(const std::filesystem::path& scratch)> prepare;
    // The data folder, relative to the scratch folder.
    std::string data = "data";
    // A folder of resources searched before the pack, relative to the scratch folder; none when empty.
    std::string resources;
  };
  ClientFlow(engine::Size window, standin::GameRegistry games, const Folders& folders);
  // Games for a flow that a table seats without playing: the catalogue offers them.
  static standin::GameRegistry ListedGames(std::initializer_list<int> gameIds);
  ~ClientFlow();
  ClientFlow(const ClientFlow&) = delete;
  ClientFlow& operator=(const ClientFlow&) = delete;

  standin::StandinServer& server() { return *server_; }
  bool ServerRunning() const { return server_ != nullptr; }
  // Ends the stand-in as a killed process would: every link drops and its memory goes.
  void KillServer();
  // A new stand-in on the same port.
  void RestartServer();
  // How many connections the stand-in (this run of it) has accepted so far.
  int Accepted() const { return accepted_; }

  engine::testing::TestHost& host() { return *host_; }
  void Frames(int count = 1);
  // From now on each frame draws and is shown, as the program's are (a flow's frames otherwise draw only for a
  // screenshot).
  void DrawEveryFrame();
  // This thread's CPU time in the client's steps so far, without what the GL driver spent taking the batches; the
  // stand-in's share of a frame is not in it.
  double ClientCpuSeconds() const { return clientCpu_; }
  // Steps frames until the predicate holds; false when it did not within maxFrames.
  bool WaitFor(const std::function<bool()>& predicate, int maxFrames);
  // Lets the server take what the client has sent, without stepping the clock or the client, until the predicate
  // holds; false after maxMs of real time. For a check of when the client asks: the ask is made in a frame, but it
  // reaches the server on the link's own thread, later by as much as the machine's load.
  bool WaitForServer(const std::function<bool()>& predicate, int maxMs = 5000);
  // Taps the centre of the first visible node showing the text or picture; false when there is none.
  bool TapText(std::string_view text);
  bool TapPicture(std::string_view name);
  void Back();
  // How many nodes on stage, visible with all their ancestors, match.
  int CountVisible(const std::function<bool(const engine::Node&)>& match) const;
  // Saves the drawn frame under the build's screenshot folder; the saved file's path, empty when nothing draws.
  std::string Screenshot(const std::string& name);
  // The node's centre in world points.
  static engine::Vec2 Centre(const engine::Node& node);

  // Resources the client asked for and did not find during the flow. Reads of the player's data folder are not
  // resources.
  std::vector<std::string> MissingResources() const;

 private:
  void StartServer(std::uint16_t port);
  void Pump();

  SteppedClock clock_;
  standin::GameRegistry games_;
  std::uint16_t port_ = 0;
  std::unique_ptr<standin::StandinServer> server_;
  int accepted_ = 0;
  double clientCpu_ = 0;
  bool presenting_ = false;
  std::vector<int> seen_;
  std::filesystem::path dataFolder_;
  std::unique_ptr<engine::testing::TestHost> host_;
  std::unique_ptr<AppDelegate> application_;
};

// Fails the running test, naming each missing resource.
void ExpectNoMissingResource(const ClientFlow& flow);

}  // namespace support
