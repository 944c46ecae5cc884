// The whole client against the stand-in, measured: launch to the first frame, building each game's table, the
// client's own CPU time a frame in the lobby and at each table while its game runs, and the peak memory above that
// of an empty GL window. Prints one line a figure with its limit, and fails when a figure is over its limit.
//
// Launch is the wall time from nothing to the first drawn frame: the window and its GL context, the services, the
// settings and the loading scene (the stand-in's start, a socket bound on loopback, is in it too). A table's build is
// the wall time of the frames from the lobby's enter reply to the first frame that draws the table. CPU time is this
// thread's time in the client's steps, the GL driver's share of the draw calls aside (see ClientFlow). Memory is the
// process's peak resident size; the empty window's is measured first, in a child process of its own.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/game_module.h"
#include "app/table_scene.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/testing/test_host.h"
#include "lobby/lobby_scene.h"
#include "protocol/lobby.h"
#include "services/game_traits.h"
#include "services/net_manage_interface.h"
#include "support/client_flow.h"
#include "support/find_node.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr engine::Size kWindow{1365, 768};
constexpr double kLaunchLimitMs = 500;
constexpr double kBuildLimitMs = 100;
constexpr double kFrameLimitMs = 1;
constexpr double kMemoryLimitMb = 100;
constexpr int kMeasuredFrames = 300;

double Ms(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kilobytes on Linux
}

// The peak resident size of a process that opens an empty GL window and draws a few frames. The window is opened as
// the client's is below, by the test host and at the same size, so the difference is the client's own.
double EmptyWindowPeakMb() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) {
    return -1;
  }
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    double peak = -1;
    {
      engine::testing::TestHost host(kWindow, true);
      if (host.CanDraw()) {
        host.RunScene();
        host.Step(10, 1.0f / 30);
        peak = PeakMb();
      }
    }
    const ssize_t written = write(pipeEnds[1], &peak, sizeof peak);
    _exit(written == sizeof peak ? 0 : 1);
  }
  close(pipeEnds[1]);
  double peak = -1;
  if (child < 0 || read(pipeEnds[0], &peak, sizeof peak) != sizeof peak) {
    peak = -1;
  }
  close(pipeEnds[0]);
  if (child > 0) {
    waitpid(child, nullptr, 0);
  }
  return peak;
}

bool AtTable() {
  return support::FindOnStage<CTableScene>() != nullptr;
}

CLobbyScene* Lobby() {
  return support::FindOnStage<CLobbyScene>();
}

bool InLobby() {
  return Lobby() != nullptr;
}

// The lobby empties itself as it hands over to the table scene it has just built.
bool LobbyHandedOver() {
  CLobbyScene* lobby = Lobby();
  return lobby != nullptr && lobby->Children().empty();
}

double CpuMsPerFrame(support::ClientFlow& flow, int frames) {
  const double before = flow.ClientCpuSeconds();
  flow.Frames(frames);
  return (flow.ClientCpuSeconds() - before) * 1000 / frames;
}

struct Report {
  bool over = false;
  void Line(const std::string& what, double value, double limit, const char* unit) {
    const bool bad = value < 0 || value > limit;
    over = over || bad;
    std::printf("%-44s %9.3f %s  (limit %g %s)%s\n", what.c_str(), value, unit, limit, unit, bad ? "  OVER" : "");
  }
};

}  // namespace

int main() {
  // Both the empty window below and the client draw into a surface of the window's own size, as a player's does.
  engine::testing::TestHost::SetWindowSurface(kWindow);
  Report report;
  const double emptyPeak = EmptyWindowPeakMb();
  std::printf("empty GL window, peak resident                %9.1f MB\n", emptyPeak);

  {
    const Clock::time_point started = Clock::now();
    support::ClientFlow flow(kWindow);
    flow.DrawEveryFrame();
    flow.Frames(1);
    report.Line("launch to first frame", Ms(Clock::now() - started), kLaunchLimitMs, "ms");
    if (!flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined() && InLobby(); }, 900)) {
      std::printf("the lobby did not come\n");
      return 1;
    }
    flow.Frames(60);
    report.Line("lobby: client CPU a frame", CpuMsPerFrame(flow, kMeasuredFrames), kFrameLimitMs, "ms");
  }

  for (const plovex::PID game : game_module_ids()) {
    const std::string name = GameTraits::GetGameName(game);
    support::ClientFlow flow(kWindow);
    flow.DrawEveryFrame();
    if (!flow.WaitFor([] { return INetManage::shareNetMgr()->IsLogined() && InLobby(); }, 900)) {
      std::printf("%s: the lobby did not come\n", name.c_str());
      return 1;
    }
    flow.Frames(30);
    plovex::MSG_LOBBY_ENTER_SCENE_REQUEST enter;
    enter.gameId = game;
    enter.grade = 1;
    INetManage::shareNetMgr()->SendToLobby(enter);
    // The frames from the enter reply (the lobby builds the table scene as it handles it) to the one that first
    // draws the table; a frame that only waits for the reply does not count.
    double building = 0;
    double buildingCpu = 0;
    bool built = false;
    bool replied = false;
    for (int frame = 0; frame < 900 && !built; ++frame) {
      const Clock::time_point started = Clock::now();
      const double cpuBefore = flow.ClientCpuSeconds();
      flow.Frames(1);
      const double took = Ms(Clock::now() - started);
      replied = replied || LobbyHandedOver() || AtTable();
      if (replied) {
        building += took;
        buildingCpu += (flow.ClientCpuSeconds() - cpuBefore) * 1000;
      }
      built = AtTable();
    }
    if (!built) {
      std::printf("%s: no table\n", name.c_str());
      report.over = true;
      continue;
    }
    report.Line(name + ": building the table", building, kBuildLimitMs, "ms");
    report.Line(name + ": building the table, client CPU", buildingCpu, kBuildLimitMs, "ms");
    // Ten seconds for the deal and the robots' first plays, then the frames of a running game.
    flow.Frames(300);
    report.Line(name + ": client CPU a frame", CpuMsPerFrame(flow, kMeasuredFrames), kFrameLimitMs, "ms");
  }

  const double peak = PeakMb();
  std::printf("client, peak resident                         %9.1f MB\n", peak);
  report.Line("peak memory above the empty window", emptyPeak < 0 ? -1 : peak - emptyPeak, kMemoryLimitMb, "MB");
  return report.over ? 1 : 0;
}
