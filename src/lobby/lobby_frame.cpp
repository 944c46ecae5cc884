#include "lobby/lobby_frame.h"

#include <algorithm>
#include <utility>

#include "engine/scene/director.h"

namespace lobby {
namespace {

constexpr float kDesignLong = 1024;
constexpr float kDesignShort = 768;

LobbyFrame Completed(LobbyFrame frame) {
  if (!frame.screenScale) {
    frame.screenScale = [] {
      const engine::Size size = engine::Director::instance().WinSize();
      return std::min(size.width, size.height) / kDesignShort;
    };
  }
  if (!frame.screenScaleW) {
    frame.screenScaleW = [] {
      const engine::Size size = engine::Director::instance().WinSize();
      return std::max(size.width, size.height) / kDesignLong;
    };
  }
  if (!frame.setDesignSize) {
    frame.setDesignSize = [](float, float) {};
  }
  if (!frame.playBackgroundMusic) {
    frame.playBackgroundMusic = [](const char*) {};
  }
  if (!frame.stopBackgroundMusic) {
    frame.stopBackgroundMusic = [] {};
  }
  if (!frame.tableScene) {
    frame.tableScene = [](plovex::PID) { return engine::Scene::Create(); };
  }
  if (!frame.checkUpdate) {
    frame.checkUpdate = [] {};
  }
  return frame;
}

LobbyFrame& Current() {
  static LobbyFrame frame = Completed({});
  return frame;
}

}  // namespace

void SetLobbyFrame(LobbyFrame frame) {
  Current() = Completed(std::move(frame));
}

const LobbyFrame& Frame() {
  return Current();
}

}  // namespace lobby
