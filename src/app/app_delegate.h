// The application delegate: wires the services together at launch, shows the first scene, starts the update check,
// and passes the background and foreground notifications on.
#pragma once

#include <functional>

#include "engine/scene/ref.h"
#include "engine/scene/scene.h"

class AppDelegate {
 public:
  static constexpr double kFrameInterval = 1.0 / 30;
  static constexpr char kCoinAnimations[] = "common/coinAni/coinAni.xml";

  // The lobby scene's maker, set by the lobby; until then the lobby cannot be shown and the scene stays.
  using LobbySceneMaker = std::function<engine::Ref<engine::Scene>()>;
  static void SetLobbySceneMaker(LobbySceneMaker maker);

  // Plugs the UI kit and the engine facade into the services, the lobby and the tables (the tables' environment and
  // the lobby's reward pop-up), reads the settings, sets the frame interval, loads the shared resources, runs the
  // loading scene and starts the update check; true.
  bool applicationDidFinishLaunching();
  void applicationDidEnterBackground();
  void applicationWillEnterForeground();
  // The resources every scene shares: the coin animations.
  void initStaticRes();
};
