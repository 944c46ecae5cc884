#include "lobby/lobby_scene.h"

#include <array>

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "engine/widget/clipping_node.h"
#include "engine/widget/label.h"
#include "lobby/game_layer.h"
#include "lobby/lobby_engine.h"
#include "lobby/lobby_frame.h"
#include "lobby/lobby_panels.h"
#include "lobby/room_layer.h"
#include "services/agent_interface.h"
#include "services/data_storage_interface.h"
#include "services/event_ids.h"
#include "services/game_traits.h"
#include "services/global_data_interface.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/screen.h"
#include "services/user_interface.h"
#include "ui/qr_code.h"
#include "ui/tip_dialog.h"
#include "util/singleton_object.h"

namespace {

using Handler = void (CLobbyScene::*)();

struct BarButton {
  const char* picture;
  Handler handler;
};

// Right to left from the top right corner.
constexpr std::array<BarButton, 3> kTopButtons = {{
    {"lobby/btn_vexa.png", &CLobbyScene::OnVexaClick},
    {"lobby/btn_setting.png", &CLobbyScene::OnSettingClick},
    {"lobby/btn_zhushou.png", &CLobbyScene::OnZhuShouClick},
}};
constexpr std::array<BarButton, 2> kBottomLeftButtons = {{
    {"lobby/btn_huodong.png", &CLobbyScene::OnHuodongClick},
    {"lobby/btn_mission.png", &CLobbyScene::OnMissionClick},
}};
constexpr std::array<BarButton, 2> kBottomRightButtons = {{
    {"lobby/btn_vip.png", &CLobbyScene::OnVipClick},
    {"lobby/btn_charge.png", &CLobbyScene::OnShopClick},
}};

struct KindPage {
  LobbyState state;
  const char* title;
};

constexpr char kHomeTitle[] = "platform/title.png";
constexpr std::array<KindPage, 3> kKindTitles = {{
    {lobby::kLobbyStateMahjong, "platform/title_mj.png"},
    {lobby::kLobbyStatePoker, "platform/title_poker.png"},
    {lobby::kLobbyStateCasino, "platform/title_casino.png"},
}};

struct HomeButton {
  const char* picture;
  Handler click;
};

constexpr std::array<HomeButton, 3> kHomeButtons = {{
    {"platform/room1.png", &CLobbyScene::OnRoom1Click},
    {"platform/room2.png", &CLobbyScene::OnRoom2Click},
    {"platform/room3.png", &CLobbyScene::OnRoom3Click},
}};

constexpr char kBackButton[] = "lobby/back.png";
constexpr char kBottom[] = "lobby/bottom.png";
constexpr char kQuickStart[] = "lobby/btn_quickstart.png";
constexpr char kQuickStartLight[] = "lobby/btn_quickstart_light.png";
constexpr char kShouChongButton[] = "lobby/btn_shouchong.png";
constexpr char kQrButton[] = "lobby/btn_code.png";
constexpr char kStencil[] = "lobby/btn_stencil.png";
constexpr char kMusicKey[] = "bkMusic";

engine::Ref<ui::CButtonWithRedSign> BadgeButton(const char* picture) {
  engine::Ref<ui::CButtonWithRedSign> button = ui::CButtonWithRedSign::create(picture);
  if (button) {
    button->m_nPressStyle = ui::CButton::kPressShrink;
  }
  return button;
}

engine::Ref<ui::CButton> ScaleButton(const char* picture) {
  engine::Ref<ui::CButton> button = ui::CButton::create(picture);
  if (button) {
    button->m_nPressStyle = ui::CButton::kPressShrink;
  }
  return button;
}

void Bind(ui::CButton* button, CLobbyScene* lobby, Handler handler) {
  engine::WeakRef<engine::Node> self(lobby);
  button->setButtonEvent(ui::CButton::kClicked, [self, handler](ui::CButton::BtEvent) {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      (scene->*handler)();
    }
  });
}

}  // namespace

engine::Ref<engine::Scene> CLobbyScene::scene() {
  engine::Ref<engine::Scene> scene = engine::Scene::Create();
  engine::Ref<CLobbyScene> layer = engine::MakeRef<CLobbyScene>();
  layer->init();
  scene->AddChild(layer);
  return scene;
}

CLobbyScene::CLobbyScene() {
  IGlobalData* global = IGlobalData::sharedGlobalData();
  lobbyState_ = global->GetLobbyState();
  lobbyGameId_ = global->GetLobbyGameId();
}

CLobbyScene::~CLobbyScene() {
  weakHost_.Unlink();
}

float CLobbyScene::s() const {
  return lobby::LobbyEngine().GetScreenScale();
}

float CLobbyScene::sw() const {
  return lobby::LobbyEngine().GetScreenScaleW();
}

bool CLobbyScene::init() {
  lobby::Frame().setDesignSize(kDesignWidth, kDesignHeight);
  SetContentSize(engine::Director::instance().WinSize());
  const engine::Size window = engine::Director::instance().WinSize();
  if (engine::Ref<engine::Sprite> background = engine::Sprite::Create(kBackground)) {
    background->SetScale(2 * sw(), 2 * s());
    background->SetPosition(window.width / 2, window.height / 2);
    AddChild(background);
  }
  trumpet_ = ui::TrumpetPanel::create({760 * s(), 45 * s()});
  if (trumpet_) {
    trumpet_->SetPosition(window.width / 2, 630 * s());
    AddChild(trumpet_);
  }
  InitRoomButton();
  InitBottom();
  InitTop();
  InitLeft();
  ScheduleUpdate();
  return true;
}

void CLobbyScene::Update(float) {
  INetManage::shareNetMgr()->DealNetMsg();
}

void CLobbyScene::OnEnter() {
  engine::Layer::OnEnter();
  RegisterListeners();
  IAgent* agent = IAgent::sharedAgent();
  agent->RegisterCallBack(this);
  GoLogin();
  agent->StartLobby();
  lobby::Frame().checkUpdate();
  ScheduleOnce(
      kMusicKey, [this](float dt) { StartBKMusic(dt); }, kMusicDelay);
}

void CLobbyScene::RegisterListeners() {
  using services::Listen;
  Listen<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>(
      &weakHost_, [this](plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) { OnEnterSceneReply(reply); });
  Listen<plovex::MSG_KMATCH_ROUND_INFO_REPLY>(
      &weakHost_, [this](plovex::MSG_KMATCH_ROUND_INFO_REPLY& reply) { OnKMatchRoundInfoReply(reply); });
  Listen<plovex::MSG_KMATCH_NOTIFY_PROMPT>(
      &weakHost_, [this](plovex::MSG_KMATCH_NOTIFY_PROMPT& prompt) { OnKMatchNotifyPrompt(prompt); });
  Listen<plovex::MSG_LOBBY_NOTICE_NOTIFY>(
      &weakHost_, [this](plovex::MSG_LOBBY_NOTICE_NOTIFY& notice) { OnLobbyNoticeNotify(notice); });
  Listen<plovex::MSG_LOBBY_DROP_COIN_NOTIFY>(
      &weakHost_, [this](plovex::MSG_LOBBY_DROP_COIN_NOTIFY& drop) { OnLobbyNoticeDropCoin(drop); });
  Listen<plovex::MSG_ARENA_CREATE_REPLY>(&weakHost_,
                                         [this](plovex::MSG_ARENA_CREATE_REPLY& reply) { OnCreateRoomSuccess(reply); });
  Listen<plovex::MSG_ARENA_SETTING_REPLY>(
      &weakHost_, [this](plovex::MSG_ARENA_SETTING_REPLY& reply) { OnArenaSettingReply(reply); });
  INetManage* net = INetManage::shareNetMgr();
  net->AddListener(
      services::kEventLoginSucceeded,
      [this](int id, int listener, long long a, long long b) { OnLoginSuccess(id, listener, a, b); }, &weakHost_, 0);
  net->AddListener(
      services::kEventLoginFailed, [](int, int, long long, long long) {}, &weakHost_, 0);
  net->AddListener(
      services::kEventUserTipFlagsChanged,
      [this](int, int, long long, long long) {
        UpdateShouChongState();
        UpdateButtonSignState();
      },
      &weakHost_, 0);
  net->AddListener(
      services::kEventUserCoinsChanged, [this](int, int, long long, long long) { UpdateButtonSignState(); }, &weakHost_,
      0);
  IAgent* agent = IAgent::sharedAgent();
  agent->AddListener(
      services::kEventEnterBackground, [](int, int, long long, long long) { lobby::Frame().stopBackgroundMusic(); },
      &weakHost_, 0);
  agent->AddListener(
      services::kEventEnterForeground,
      [this](int, int, long long, long long) {
        ScheduleOnce(
            kMusicKey, [this](float dt) { StartBKMusic(dt); }, kMusicDelay);
      },
      &weakHost_, 0);
}

void CLobbyScene::OnExit() {
  engine::Layer::OnExit();
  IAgent::sharedAgent()->UnregisterCallBack();
  INetManage::shareNetMgr()->RemoveWaitingLayer();
  lobby::Frame().stopBackgroundMusic();
}

void CLobbyScene::StartBKMusic(float) {
  lobby::Frame().playBackgroundMusic(kMusic);
}

void CLobbyScene::GoLogin() {
  IGlobalData::sharedGlobalData()->SetGameState(kGameStateLoggingIn);
  IAgent* agent = IAgent::sharedAgent();
  if (!agent->IsPlatformLoginSuccess()) {
    if (agent->IsSupportAnonymousLogin()) {
      agent->GoAnonymousLogin();
    } else {
      if (agent->IsSupportPlatformLogin()) {
        agent->GoLogin();
      }
      return;
    }
  }
  INetManage* net = INetManage::shareNetMgr();
  if (net->IsLogined()) {
    UpdateShouChongState();
    UpdateButtonSignState();
  } else {
    net->Start();
  }
}

void CLobbyScene::OnAgentLoginSuccess() {
  GoLogin();
}

RoomBtnType CLobbyScene::KindPageOf(int game) {
  switch (Tavik::SingletonObjectT<RoomList>::instance().GetKindIdByGameId(game)) {
    case plovex::kGameKindPoker:
      return kRoomBtnPoker;
    case plovex::kGameKindCasino:
      return kRoomBtnCasino;
    default:
      return kRoomBtnMahjong;
  }
}

void CLobbyScene::OnGameRoomClick(int game, int) {
  lobbyGameId_ = game;
  OnRoomClick(kRoomBtnGame);
}

void CLobbyScene::SlideBar(engine::Node* bar, engine::Vec2 away, void (CLobbyScene::*rebuild)()) {
  engine::WeakRef<engine::Node> self(this);
  bar->RunAction(engine::Sequence::Create({
      engine::MoveTo::Create(kLeaveSeconds, away),
      engine::Call::Create([self, rebuild] {
        if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
          (scene->*rebuild)();
        }
      }),
      engine::Ease::ExponentialOut(engine::MoveTo::Create(kArriveSeconds, {0, 0})),
  }));
}

void CLobbyScene::OnRoomClick(RoomBtnType type) {
  if (!topBar_ || !bottomBar_ || !leftBar_ || !roomArea_) {
    return;
  }
  switch (type) {
    case kRoomBtnMahjong:
      lobbyState_ = lobby::kLobbyStateMahjong;
      break;
    case kRoomBtnPoker:
      lobbyState_ = lobby::kLobbyStatePoker;
      break;
    case kRoomBtnCasino:
      lobbyState_ = lobby::kLobbyStateCasino;
      break;
    case kRoomBtnHome:
      lobbyState_ = kLobbyStateHome;
      break;
    case kRoomBtnGame:
      lobbyState_ = lobby::kLobbyStateRoom;
      IGlobalData::sharedGlobalData()->SetLobbyGameId(static_cast<plovex::PID>(lobbyGameId_));
      RequestArenaSetting(static_cast<plovex::PID>(lobbyGameId_));
      break;
    default:
      return;
  }
  IGlobalData::sharedGlobalData()->SetLobbyState(lobbyState_);
  for (const engine::WeakRef<engine::Node>& node : animatedNodes_) {
    if (engine::Node* animated = node.get()) {
      animated->RemoveFromParent(true);
    }
  }
  animatedNodes_.clear();

  engine::WeakRef<engine::Node> self(this);
  roomArea_->RunAction(engine::Sequence::Create({
      engine::FadeOut::Create(kLeaveSeconds),
      engine::Call::Create([self] {
        if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
          scene->InitRoomButton();
        }
      }),
      engine::Ease::ExponentialOut(engine::FadeIn::Create(kArriveSeconds)),
  }));
  SlideBar(bottomBar_, {0, -130 * s()}, &CLobbyScene::InitBottom);
  SlideBar(topBar_, {0, 100 * s()}, &CLobbyScene::InitTop);
  SlideBar(leftBar_, {-100, 0}, &CLobbyScene::InitLeft);
}

std::size_t CLobbyScene::liveAnimatedNodeCount() const {
  std::size_t live = 0;
  for (const engine::WeakRef<engine::Node>& node : animatedNodes_) {
    if (engine::Node* animated = node.get(); animated != nullptr && animated->IsRunning()) {
      ++live;
    }
  }
  return live;
}

void CLobbyScene::InitRoomButton() {
  if (!roomArea_) {
    roomArea_ = engine::Sprite::Create();
    roomArea_->SetCascadeOpacityEnabled(true);
    roomArea_->SetAnchorPoint({0, 0});
    AddChild(roomArea_);
  }
  roomArea_->RemoveAllChildren(true);
  // The decorations just removed went with their buttons: a second rebuild in one page change must not find them.
  animatedNodes_.clear();
  switch (static_cast<int>(lobbyState_)) {
    case kLobbyStateHome: {
      const engine::Size window = engine::Director::instance().WinSize();
      const std::array<void (CLobbyScene::*)(engine::Node*), 3> decorations = {
          &CLobbyScene::CreateRoom1Ani, &CLobbyScene::CreateRoom2Ani, &CLobbyScene::CreateRoom3Ani};
      for (std::size_t k = 0; k < kHomeButtons.size(); ++k) {
        engine::Ref<ui::CButton> button = ScaleButton(kHomeButtons[k].picture);
        if (!button) {
          continue;
        }
        button->SetCascadeOpacityEnabled(true);
        button->SetScale(s());
        button->SetPosition(window.width / 2 + (static_cast<float>(k) - 1) * 320 * sw(), window.height / 2);
        Bind(button, this, kHomeButtons[k].click);
        roomArea_->AddChild(button);
        (this->*decorations[k])(button);
      }
      break;
    }
    case lobby::kLobbyStateMahjong:
      InitMJRoomButton();
      break;
    case lobby::kLobbyStatePoker:
      InitPokerRoomButton();
      break;
    case lobby::kLobbyStateCasino:
      InitCasinoRoomButton();
      break;
    case lobby::kLobbyStateRoom:
      InitRoomPage();
      break;
    default:
      break;
  }
}

void CLobbyScene::InitMJRoomButton() {
  InitGameStrip(plovex::kGameKindMahjong);
}

void CLobbyScene::InitPokerRoomButton() {
  InitGameStrip(plovex::kGameKindPoker);
}

void CLobbyScene::InitCasinoRoomButton() {
  InitGameStrip(plovex::kGameKindCasino);
}

void CLobbyScene::InitGameStrip(int kind) {
  if (engine::Ref<CGameLayer> strip = CGameLayer::create(static_cast<plovex::GameKind>(kind))) {
    strip->SetCallback(this, &CLobbyScene::OnGameRoomClick);
    roomArea_->AddChild(strip);
  }
}

void CLobbyScene::InitRoomPage() {
  engine::Ref<CRoomLayer> page = CRoomLayer::create(static_cast<plovex::PID>(lobbyGameId_));
  engine::WeakRef<engine::Node> self(this);
  page->SetBackCallback([self](plovex::PID game) {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      scene->OnRoomClick(KindPageOf(game));
    }
  });
  page->SetGameCallback([self](plovex::PID game, plovex::SceneGrade grade) {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      scene->EnterRoom(game, grade);
    }
  });
  roomArea_->AddChild(page);
}

void CLobbyScene::CreateRoom1Ani(engine::Node* button) {
  CreateRoomAni(button, 0, {144, 58}, "platform/room1_text.png", "platform/room1_icon.png");
}

void CLobbyScene::CreateRoom2Ani(engine::Node* button) {
  CreateRoomAni(button, 0.8f, {150, 57}, "platform/room2_text.png", "platform/room2_icon.png");
}

void CLobbyScene::CreateRoom3Ani(engine::Node* button) {
  CreateRoomAni(button, 1.6f, {150, 57}, "platform/room3_text.png", "platform/room3_icon.png");
}

void CLobbyScene::CreateRoomAni(engine::Node* button, float phase, engine::Vec2 point, const char* text,
                                const char* icon) {
  constexpr float kSweep = 300;
  constexpr float kCycle = 3;
  engine::Ref<engine::Sprite> stencil = engine::Sprite::Create(kStencil);
  engine::Ref<engine::Sprite> words = engine::Sprite::Create(text);
  if (stencil && words) {
    stencil->SetPosition(-kSweep / 2, 0);
    engine::Ref<engine::ClippingNode> shine = engine::ClippingNode::Create(stencil);
    shine->SetAlphaThreshold(0);
    shine->SetPosition(point);
    shine->AddChild(words);
    button->AddChild(shine);
    std::vector<engine::Ref<engine::TimedAction>> steps;
    if (phase > 0) {
      steps.push_back(engine::Delay::Create(phase));
    }
    steps.push_back(engine::MoveBy::Create(1, {kSweep, 0}));
    steps.push_back(engine::Place::Create({-kSweep / 2, 0}));
    steps.push_back(engine::Delay::Create(kCycle - phase));
    stencil->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(steps)));
    animatedNodes_.emplace_back(shine.get());
  }
  if (engine::Ref<engine::Sprite> lamp = engine::Sprite::Create(icon)) {
    lamp->SetPosition(point);
    lamp->SetOpacity(0);
    button->AddChild(lamp);
    std::vector<engine::Ref<engine::TimedAction>> steps;
    if (phase > 0) {
      steps.push_back(engine::Delay::Create(phase));
    }
    steps.push_back(engine::FadeIn::Create(0.4f));
    steps.push_back(engine::Delay::Create(0.2f));
    steps.push_back(engine::FadeOut::Create(0.4f));
    steps.push_back(engine::Delay::Create(kCycle - phase));
    lamp->RunAction(engine::RepeatForever::Create(engine::Sequence::Create(steps)));
    animatedNodes_.emplace_back(lamp.get());
  }
}

void CLobbyScene::InitTop() {
  if (!topBar_) {
    topBar_ = engine::Layer::Create();
    AddChild(topBar_);
  }
  topBar_->RemoveAllChildren(true);
  userHead_.reset();
  helperButton_.reset();
  const engine::Size window = engine::Director::instance().WinSize();
  if (lobbyState_ == lobby::kLobbyStateRoom) {
    if (trumpet_) {
      trumpet_->SetPosition(window.width / 2, window.height - 30);
    }
    return;
  }
  if (trumpet_) {
    trumpet_->SetPosition(window.width / 2, 630);
  }
  const char* title = kHomeTitle;
  if (lobbyState_ == kLobbyStateHome) {
    AddUserHead();
  } else {
    if (engine::Ref<ui::CButton> back = ScaleButton(kBackButton)) {
      back->SetPosition(50, window.height - 50);
      Bind(back, this, &CLobbyScene::OnRoomBackClick);
      topBar_->AddChild(back);
    }
    for (const KindPage& page : kKindTitles) {
      if (page.state == lobbyState_) {
        title = page.title;
      }
    }
  }
  if (engine::Ref<engine::Sprite> picture = engine::Sprite::Create(title)) {
    picture->SetAnchorPoint({0.5f, 1});
    picture->SetPosition(window.width / 2, window.height - 10);
    topBar_->AddChild(picture);
  }
  for (std::size_t k = 0; k < kTopButtons.size(); ++k) {
    engine::Ref<ui::CButtonWithRedSign> button = BadgeButton(kTopButtons[k].picture);
    if (!button) {
      continue;
    }
    button->SetPosition(window.width - 50 - 100 * static_cast<float>(k), window.height - 50);
    Bind(button, this, kTopButtons[k].handler);
    topBar_->AddChild(button);
    if (kTopButtons[k].handler == &CLobbyScene::OnZhuShouClick) {
      button->SetSignPos({75, 70});
      button->SetSignScale(0.6f);
      helperButton_ = button.get();
    }
  }
  UpdateButtonSignState();
}

void CLobbyScene::AddUserHead() {
  if (engine::Ref<engine::Node> head = lobby::CreateUserHead(this)) {
    head->SetPosition(0, engine::Director::instance().WinSize().height - 110);
    topBar_->AddChild(head);
    userHead_ = head.get();
  }
}

void CLobbyScene::InitBottom() {
  if (!bottomBar_) {
    bottomBar_ = engine::Layer::Create();
    AddChild(bottomBar_);
  }
  bottomBar_->RemoveAllChildren(true);
  missionButton_.reset();
  activityButton_.reset();
  if (lobbyState_ == lobby::kLobbyStateRoom) {
    return;
  }
  const engine::Size window = engine::Director::instance().WinSize();
  if (engine::Ref<engine::Sprite> bottom = engine::Sprite::Create(kBottom)) {
    bottom->SetScale(sw(), s());
    bottom->SetAnchorPoint({0, 0});
    bottom->SetPosition(0, 0);
    bottomBar_->AddChild(bottom);
  }
  for (std::size_t k = 0; k < kBottomLeftButtons.size(); ++k) {
    engine::Ref<ui::CButtonWithRedSign> button = BadgeButton(kBottomLeftButtons[k].picture);
    if (!button) {
      continue;
    }
    button->SetScale(s());
    button->SetPosition(window.width / 2 - (400 - 200 * static_cast<float>(k)) * sw(), 60 * s());
    Bind(button, this, kBottomLeftButtons[k].handler);
    bottomBar_->AddChild(button);
    if (kBottomLeftButtons[k].handler == &CLobbyScene::OnMissionClick) {
      button->SetSignPos({80, 90});
      button->SetSignScale(0.8f);
      missionButton_ = button.get();
    } else {
      activityButton_ = button.get();
    }
  }
  UpdateButtonSignState();
  if (engine::Ref<ui::CButton> quick = ScaleButton(kQuickStart)) {
    quick->SetScale(s());
    quick->SetPosition(window.width / 2, 30 * s());
    Bind(quick, this, &CLobbyScene::OnQuickStartClick);
    if (engine::Ref<engine::Sprite> light = engine::Sprite::Create(kQuickStartLight)) {
      light->SetPosition(98, 98);
      light->RunAction(engine::RepeatForever::Create(engine::RotateBy::Create(3, 360)));
      quick->AddChild(light, -1);
    }
    InitQuickGameName(quick);
    bottomBar_->AddChild(quick);
  }
  for (std::size_t k = 0; k < kBottomRightButtons.size(); ++k) {
    engine::Ref<ui::CButton> button = ScaleButton(kBottomRightButtons[k].picture);
    if (!button) {
      continue;
    }
    button->SetScale(s());
    button->SetPosition(window.width / 2 + (200 + 200 * static_cast<float>(k)) * sw(), 60 * s());
    Bind(button, this, kBottomRightButtons[k].handler);
    bottomBar_->AddChild(button);
  }
}

void CLobbyScene::InitQuickGameName(engine::Node* button) {
  const std::string name = GameTraits::GetGameName(IGlobalData::sharedGlobalData()->GetQuickStartRoom());
  engine::Ref<engine::Label> label = engine::Label::Create(name, "arial", 21);
  label->SetColor({255, 235, 188});
  label->EnableOutline({0, 0, 0, 255}, 1);
  // Standing on its point rather than centred on it keeps the name clear of the window's bottom edge.
  label->SetAnchorPoint({0.5f, 0});
  label->SetPosition(98, 83);
  button->AddChild(label);
}

void CLobbyScene::InitLeft() {
  if (!leftBar_) {
    leftBar_ = engine::Layer::Create();
    AddChild(leftBar_);
  }
  leftBar_->RemoveAllChildren(true);
  if (lobbyState_ != kLobbyStateHome) {
    return;
  }
  const bool offer = IUser::shareLocalUser()->getTipFlags().firstChargeOpen;
  if (offer) {
    if (engine::Ref<ui::CButton> charge = ScaleButton(kShouChongButton)) {
      charge->SetAnchorPoint({0, 0.5f});
      charge->SetPosition(0, 370);
      Bind(charge, this, &CLobbyScene::OnShouChongClick);
      leftBar_->AddChild(charge);
    }
  }
  if (engine::Ref<ui::CButton> code = ScaleButton(kQrButton)) {
    code->SetAnchorPoint({0, 0.5f});
    code->SetPosition(0, offer ? 470 : 420);
    Bind(code, this, &CLobbyScene::OnQRCodeClick);
    leftBar_->AddChild(code);
  }
}

void CLobbyScene::UpdateButtonSignState() {
  const plovex::QVM_FLAGS& flags = IUser::shareLocalUser()->getTipFlags();
  if (ui::CButtonWithRedSign* helper = helperButton_.get()) {
    const bool relief =
        flags.reliefAvailable && IUser::shareLocalUser()->getGold() < IDataStorage::shareDataStorage()->getJiuJiLimit();
    helper->EnableRedSign(flags.signInPossible || relief);
  }
  if (ui::CButtonWithRedSign* mission = missionButton_.get()) {
    mission->EnableRedSign(flags.taskRewardWaiting);
  }
}

void CLobbyScene::UpdateShouChongState() {
  if (!IUser::shareLocalUser()->getTipFlags().firstChargeOpen) {
    if (engine::Node* panel = shouChongPanel_.get()) {
      panel->RemoveFromParent(true);
    }
    shouChongPanel_.reset();
  }
  InitLeft();
}

void CLobbyScene::onBackKeyClicked() {
  if (lobbyState_ == lobby::kLobbyStateRoom) {
    OnRoomClick(KindPageOf(lobbyGameId_));
  } else if (lobbyState_ == kLobbyStateHome) {
    // A second press may reach the lobby again before the dialog counts as the top layer; one dialog is enough.
    if (quitDialog_) {
      return;
    }
    quitDialog_ = ui::CTipDialog::popupWithOKCancel(
        this, kLeaveGame,
        [](ui::CTipDialog::EventType event) {
          if (event == ui::CTipDialog::kEventOk) {
            services::Screen().EndDirector();
          }
        },
        0, 0, kDialogWidth);
  } else {
    OnRoomClick(kRoomBtnHome);
  }
}

void CLobbyScene::OnVexaClick() {
  if (CheckNetActive()) {
    IAgent::sharedAgent()->OnPlatformButton(0);
  }
}

void CLobbyScene::OnSettingClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateSettingLayer());
  }
}

void CLobbyScene::OnHuodongClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateHuodongLayer());
  }
}

void CLobbyScene::OnShopClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateShopLayer());
  }
}

void CLobbyScene::OnZhuShouClick() {
  if (!CheckNetActive()) {
    return;
  }
  engine::Ref<engine::Node> panel = lobby::CreateZhushouLayer(this);
  AddChild(panel);
  helperPanel_ = panel.get();
}

void CLobbyScene::OnShouChongClick() {
  if (!CheckNetActive()) {
    return;
  }
  engine::Ref<engine::Node> panel = lobby::CreateShouChongLayer(this);
  AddChild(panel);
  shouChongPanel_ = panel.get();
}

void CLobbyScene::OnMissionClick() {
  if (!CheckNetActive()) {
    return;
  }
  engine::WeakRef<engine::Node> self(this);
  engine::Ref<engine::Node> panel = lobby::CreateMissionLayer([self] {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      scene->missionPanel_.reset();
    }
  });
  AddChild(panel);
  missionPanel_ = panel.get();
}

void CLobbyScene::OnVipClick() {
  if (!CheckNetActive()) {
    return;
  }
  engine::WeakRef<engine::Node> self(this);
  engine::Ref<engine::Node> panel = lobby::CreateVipLayer([self] {
    if (auto* scene = static_cast<CLobbyScene*>(self.get())) {
      scene->vipPanel_.reset();
    }
  });
  AddChild(panel);
  vipPanel_ = panel.get();
}

void CLobbyScene::OnQRCodeClick() {
  if (CheckNetActive()) {
    AddChild(ui::CQRCode::create());
  }
}

void CLobbyScene::OnHeadClick() {
  if (CheckNetActive()) {
    AddChild(lobby::CreateUserInfo());
  }
}

void CLobbyScene::OnAddMoneyClick() {
  IAgent::sharedAgent()->GoPay();
}

void CLobbyScene::OnZhuShouClosed() {
  helperPanel_.reset();
}

void CLobbyScene::OnShouChongClosed() {
  shouChongPanel_.reset();
}
