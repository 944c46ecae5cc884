// Plugs the lobby scene into the client: the scene behind the app delegate's hook, and the frame services it
// reaches through its own small interface (the facade's scales come through the one the app delegate sets). Called once
// where a program starts the client, before the launch.
#pragma once

#include "app/app_delegate.h"
#include "app/game_engine.h"
#include "app/table_scene.h"
#include "app/update_checker.h"
#include "lobby/lobby_frame.h"
#include "lobby/lobby_scene.h"

inline void PlugLobbyIntoClient() {
  lobby::LobbyFrame frame;
  frame.setDesignSize = [](float width, float height) {
    IGameEngine::shareGameEngine()->setDesignSizeAndSceenOrientation(width, height);
  };
  frame.playBackgroundMusic = [](const char* file) { IGameEngine::shareGameEngine()->PlayBackgroundMusic(file); };
  frame.stopBackgroundMusic = [] { IGameEngine::shareGameEngine()->StopBackgroundMusic(); };
  frame.tableScene = [](plovex::PID game) { return CTableScene::scene(game); };
  frame.checkUpdate = [] { UpdateChecker::instance().CheckToShow(); };
  lobby::SetLobbyFrame(std::move(frame));
  AppDelegate::SetLobbySceneMaker([] { return CLobbyScene::scene(); });
}
