/*
 * Wires the client together at launch and handles its moves to and from the background. Other
 * modules are given hooks, as lambdas or adapter objects, through which they reach the engine
 * facade, the lobby and the table environment. With these in place the loading scene runs and the
 * update checker starts. The lobby scene comes from a maker set from outside, which is called anew
 * each time the lobby is to replace the current scene.
 */
#include "app/app_delegate.h"

#include <memory>

#include "app/app_table_environment.h"
#include "app/game_engine.h"
#include "app/loading_scene.h"
#include "app/update_checker.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "engine/system/log.h"
#include "lobby/lobby_engine.h"
#include "lobby/lobby_panels.h"
#include "match/screenshot_share.h"
#include "services/agent_interface.h"
#include "services/screen.h"
#include "table/table_environment.h"
#include "ui/animate_packer.h"
#include "ui/button.h"
#include "ui/screen_scale.h"
#include "ui/ui_screen.h"

namespace {

// A local static is built on first use, so the maker can be set at any point of start-up, whatever
// the order of static initialisation. It is empty until SetLobbySceneMaker runs.
AppDelegate::LobbySceneMaker& LobbyMaker() {
  static AppDelegate::LobbySceneMaker maker;
  return maker;
}

// The lobby's panels reach the engine facade through this.
class LobbyEngineOfFacade final : public lobby::ILobbyEngine {
 public:
  float GetScreenScale() override { return Facade()->GetScreenScale(); }
  float GetScreenScaleW() override { return Facade()->GetScreenScaleW(); }
  bool IsBGMusicMute() override { return Facade()->IsBGMusicMute(); }
  bool IsSndEffectMute() override { return Facade()->IsSndEffectMute(); }
  bool IsVoiceChatMute() override { return Facade()->IsVoiceChatMute(); }
  void SetBGMusicMute(bool mute) override { Facade()->SetBGMusicMute(mute); }
  void SetSndEffectMute(bool mute) override { Facade()->SetSndEffectMute(mute); }
  void SetVoiceChatMute(bool mute) override { Facade()->SetVoiceChatMute(mute); }

 private:
  // Looked up on each call, so the adapter keeps no facade pointer of its own.
  static IGameEngine* Facade() { return IGameEngine::shareGameEngine(); }
};

// Without a maker, or when the maker returns null, the current scene stays; only the first case is
// logged.
void ReplaceWithLobby() {
  if (!LobbyMaker()) {
    engine::Log("no lobby scene to show");
    return;
  }
  if (auto lobby = LobbyMaker()()) {
    engine::Director::instance().ReplaceScene(lobby);
  }
}

}  // namespace

void AppDelegate::SetLobbySceneMaker(LobbySceneMaker maker) {
  LobbyMaker() = std::move(maker);
}

bool AppDelegate::applicationDidFinishLaunching() {
  // The hooks from here on go in before RunWithScene, so that the loading scene and whatever
  // follows it find them set.
  CGameEngine::SetClickSoundSwitch([](bool on) { ui::CButton::SetBtnClickSndEnabled(on); });
  ui::SetScreenScaleSource([] { return IGameEngine::shareGameEngine()->GetScreenScale(); });
  match::SetScreenshotShare([](const std::string& text) { IGameEngine::shareGameEngine()->Share(text.c_str()); });
  services::SetScreen(std::make_shared<ui::UiScreen>(ReplaceWithLobby));
  lobby::SetLobbyEngine(std::make_shared<LobbyEngineOfFacade>());
  SetTableEnvironment(std::make_shared<CAppTableEnvironment>());
  // A reward the server drops on a player at a table shows as it does in the lobby.
  SetPrizeCoinMaker(lobby::CreatePrizeCoin);
  IAgent::sharedAgent()->Init();
  auto& director = engine::Director::instance();
  director.SetAnimationInterval(kFrameInterval);
  initStaticRes();
  director.RunWithScene(CLoadingScene::scene());
  UpdateChecker::instance().Start();
  return true;
}

void AppDelegate::initStaticRes() {
  ui::AnimatePacker::getInstance()->loadAnimations(kCoinAnimations);
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Log("application did enter background");
  engine::TextureCache::instance().RemoveUnused();
  engine::Director::instance().StopAnimation();
  IAgent::sharedAgent()->OnAppEnterBackground();
}

// Restarts the animation before telling the agent. Textures dropped on the way to the background
// are not reloaded here.
void AppDelegate::applicationWillEnterForeground() {
  engine::Log("application will enter foreground");
  engine::Director::instance().StartAnimation();
  IAgent::sharedAgent()->OnAppEnterForeground();
}
