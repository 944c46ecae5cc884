// The loading scene: the first screen, with the tiled background, the loading animation, the health notice and the
// publishing text, waiting for the host's login before it hands over to the lobby.
#pragma once

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "services/agent_callback.h"

class CLoadingScene : public engine::Layer, public IAgentCallBack {
 public:
  static constexpr char kAnimationFile[] = "Loading/loading.csb";
  static constexpr char kArmatureName[] = "loading";
  static constexpr char kBackground[] = "Loading/bk.png";
  static constexpr char kHealthNotice[] =
      "抵制不良游戏，拒绝盗版游戏。注意自我保护，谨防受骗上当。适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活"
      "。";
  // The host is asked to log in this long after the scene starts.
  static constexpr float kLoginDelay = 3.3f;

  // A scene holding a new loading layer; empty when the layer could not be made.
  static engine::Ref<engine::Scene> scene();

  CLoadingScene();
  ~CLoadingScene() override;

  virtual bool init();
  void OnEnter() override;
  void Update(float dt) override;

  void OnAgentLoginSuccess() override;
  void OnAgentLoginFailed() override {}
  void OnAgentPaySuccess() override {}
  void OnAgentPayFailed() override {}

  // Asks the host to log in when it offers a login that has not succeeded; otherwise goes on as if it had.
  void AgentLogin(float dt);

  bool IsHandOverPending() const { return handOver_; }

 private:
  bool handOver_ = false;
};
