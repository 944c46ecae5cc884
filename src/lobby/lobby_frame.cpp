/*
 * Keeps the one frame through which the lobby reaches the client. Every frame passes through
 * Completed before it is stored, the initial empty one included, so users of Frame() can call any
 * of its functions without testing it first.
 */
#include "lobby/lobby_frame.h"

#include <utility>

namespace lobby {
namespace {

LobbyFrame Completed(LobbyFrame frame) {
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
