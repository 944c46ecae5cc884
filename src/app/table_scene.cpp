/*
 * Wraps one game's table in a scene. Whether the layer has a child is the only record that a table
 * was made: init adds it, and OnEnter reads it to choose between starting the game and going back
 * to the lobby.
 */
#include "app/table_scene.h"

#include "app/game_module.h"
#include "engine/render/texture_cache.h"
#include "engine/system/log.h"
#include "protocol/lobby.h"
#include "services/agent_interface.h"
#include "services/net_manage_interface.h"
#include "services/screen.h"

engine::Ref<engine::Scene> CTableScene::scene(plovex::PID pid) {
  auto scene = engine::Scene::Create();
  engine::Ref<CTableScene> layer(new CTableScene());
  layer->init(pid);
  scene->AddChild(layer);
  return scene;
}

bool CTableScene::init(plovex::PID pid) {
  if (engine::Ref<engine::Layer> table = game_create_table(pid)) {
    AddChild(table);
  } else {
    engine::Log("no table for game %d", static_cast<int>(pid));
  }
  return true;
}

void CTableScene::OnEnter() {
  engine::Layer::OnEnter();
  if (!Children().empty()) {
    IAgent::sharedAgent()->StartGame();
    return;
  }
  INetManage* net = INetManage::shareNetMgr();
  net->SendToLobby(plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST{});
  net->Resume();
  services::Screen().ReplaceWithLobbyScene();
}

void CTableScene::OnExit() {
  // The table has to go before the texture sweep, since textures it still holds would count as
  // used and stay cached.
  RemoveAllChildren(true);
  engine::Layer::OnExit();
  auto& textures = engine::TextureCache::instance();
  textures.RemoveUnused();
  textures.DumpToLog();
}
