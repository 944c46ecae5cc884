// What the lobby scene needs from the client frame above it besides the engine facade's scales (design size, music,
// the table scene, the update dialog), plugged in where the client starts.
#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "protocol/data_records.h"

namespace lobby {

struct LobbyFrame {
  std::function<void(float width, float height)> setDesignSize;
  std::function<void(const char* file)> playBackgroundMusic;
  std::function<void()> stopBackgroundMusic;
  // A new scene holding the table of the game.
  std::function<engine::Ref<engine::Scene>(plovex::PID)> tableScene;
  // Shows a pending update dialog on the running scene.
  std::function<void()> checkUpdate;
};

// Replaces the frame; missing functions fall back to a frame without music, update check or tables.
void SetLobbyFrame(LobbyFrame frame);
const LobbyFrame& Frame();

}  // namespace lobby
