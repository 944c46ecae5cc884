/*
 * Shows the first screen and moves on to the lobby once the login is settled. Building the layer
 * starts a one-shot login timer and the per-frame update, and entering the scene registers the
 * layer for the host's callbacks. Success, whether reported by the host or assumed because no
 * login is needed, only sets a flag. The next update sees the flag and replaces the scene.
 */
#include "app/loading_scene.h"

#include "app/game_engine.h"
#include "engine/layout/armature.h"
#include "engine/layout/armature_data.h"
#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/widget/label.h"
#include "engine/widget/sprite.h"
#include "services/agent_interface.h"
#include "services/screen.h"

namespace {

constexpr char kFont[] = "arial";
constexpr float kFontSize = 18;
constexpr engine::Color3B kTextColour{38, 32, 32};
constexpr float kBandHeightWithText = 80;
constexpr float kBandHeight = 40;
constexpr char kLoginTimer[] = "AgentLogin";

engine::Ref<engine::Label> NoticeLabel(const std::string& text, engine::Vec2 centre) {
  auto label = engine::Label::Create(text, kFont, kFontSize);
  label->SetColor(kTextColour);
  label->SetAnchorPoint({0.5f, 0.5f});
  label->SetPosition(centre);
  return label;
}

}  // namespace

engine::Ref<engine::Scene> CLoadingScene::scene() {
  auto scene = engine::Scene::Create();
  engine::Ref<CLoadingScene> layer(new CLoadingScene());
  // The layer is added only when init succeeds; otherwise the reference drops it and the scene
  // stays empty.
  if (layer->init()) {
    scene->AddChild(layer);
  }
  return scene;
}

// The animation file is loaded here, ahead of init, which creates the armature by name; the
// destructor removes it again.
CLoadingScene::CLoadingScene() {
  engine::ArmatureLibrary::instance().AddFile(kAnimationFile);
}

CLoadingScene::~CLoadingScene() {
  engine::ArmatureLibrary::instance().RemoveFile(kAnimationFile);
}

bool CLoadingScene::init() {
  // Set before the window size is read, because everything below is placed from that size.
  IGameEngine::shareGameEngine()->setDesignSizeAndSceenOrientation(1024, 768);
  const engine::Size window = engine::Director::instance().WinSize();
  SetContentSize(window);

  if (auto background = engine::Sprite::Create(kBackground)) {
    if (engine::Texture* texture = background->GetTexture()) {
      texture->SetLinearFilter(true);
      // Repeat wrapping makes the window-sized texture rectangle below tile the image where it is
      // larger than the image.
      texture->SetWrap(engine::Texture::Wrap::kRepeat, engine::Texture::Wrap::kRepeat);
    }
    background->SetTextureRect({0, 0, window.width, window.height});
    background->SetAnchorPoint({0, 0});
    background->SetPosition({0, 0});
    AddChild(background);
  }

  if (auto animation = engine::Armature::Create(kArmatureName)) {
    animation->PlayByIndex(0);
    animation->SetPosition({window.width / 2, window.height / 2});
    AddChild(animation);
  }

  const std::string& published = IAgent::sharedAgent()->GetPublishedString();
  // Each text row is 40 high: the health notice is centred at 20 and the published text at 60, so
  // a band of 80 covers both and 40 is enough for the notice alone.
  const float bandHeight = published.empty() ? kBandHeight : kBandHeightWithText;
  AddChild(engine::ColorLayer::Create({255, 255, 255, 255}, window.width, bandHeight));
  AddChild(NoticeLabel(kHealthNotice, {window.width / 2, 20}));
  AddChild(NoticeLabel(published, {window.width / 2, 60}));

  ScheduleUpdate();
  ScheduleOnce(
      kLoginTimer, [this](float dt) { AgentLogin(dt); }, kLoginDelay);
  return true;
}

void CLoadingScene::OnEnter() {
  engine::Layer::OnEnter();
  IAgent::sharedAgent()->RegisterCallBack(this);
}

void CLoadingScene::AgentLogin(float) {
  IAgent* agent = IAgent::sharedAgent();
  if (!agent->IsPlatformLoginSuccess() && agent->IsSupportPlatformLogin()) {
    agent->GoLogin();
    return;
  }
  OnAgentLoginSuccess();
}

void CLoadingScene::OnAgentLoginSuccess() {
  // Unregistering first means this layer gets no further host callbacks while it waits to be
  // replaced. The scene change is left to Update, so it doesn't happen inside the host's call.
  IAgent::sharedAgent()->UnregisterCallBack();
  handOver_ = true;
}

void CLoadingScene::Update(float) {
  if (!handOver_) {
    return;
  }
  // Clearing the flag and stopping the updates ensures that the lobby is requested only once.
  handOver_ = false;
  UnscheduleUpdate();
  services::Screen().ReplaceWithLobbyScene();
}
