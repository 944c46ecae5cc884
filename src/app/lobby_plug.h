// Plugs the lobby into the client: the lobby scene behind the app delegate's hook, and the frame services the lobby
// reaches through its own small interface. Called once where a program starts the client, before the launch.
#pragma once

#include "app/app_delegate.h"
#include "app/game_engine.h"
#include "app/table_scene.h"
#include "app/update_checker.h"
#include "lobby/lobby_frame.h"
#include "lobby/lobby_scene.h"

inline void PlugLobbyIntoClient() {
  lobby::LobbyFrame frame;
  frame.screenScale = [] { return IGameEngine::shareGameEngine()->GetScreenScale(); };
  frame.screenScaleW = [] { return IGameEngine::shareGameEngine()->GetScreenScaleW(); };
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
