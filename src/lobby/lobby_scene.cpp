// The lobby scene itself: its making, the per-frame dispatch, the listeners, the login, the page changes and the back
// key.
#include "lobby/lobby_scene.h"

#include "engine/action/composite_actions.h"
#include "engine/action/ease.h"
#include "engine/action/instant_actions.h"
#include "engine/action/interval_actions.h"
#include "engine/scene/director.h"
#include "lobby/lobby_engine.h"
#include "lobby/lobby_frame.h"
#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "services/global_data_interface.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/room_list.h"
#include "services/screen.h"
#include "ui/tip_dialog.h"
#include "util/singleton_object.h"

namespace {

// Also the name of the scheduled call, shared by OnEnter and the return to the foreground.
constexpr char kMusicKey[] = "bkMusic";

}  // namespace

// The scene holds the layer once the local reference goes. init runs before AddChild, so the
// background and bars are set up before the layer can be entered.
engine::Ref<engine::Scene> CLobbyScene::scene() {
  engine::Ref<engine::Scene> scene = engine::Scene::Create();
  engine::Ref<CLobbyScene> layer = engine::MakeRef<CLobbyScene>();
  layer->init();
  scene->AddChild(layer);
  return scene;
}

// Starts from the page and game that OnRoomClick last stored in the global data, so a lobby built
// again opens on the page the player left, not on the defaults of the fields.
CLobbyScene::CLobbyScene() {
  IGlobalData* global = IGlobalData::sharedGlobalData();
  lobbyState_ = global->GetLobbyState();
  lobbyGameId_ = global->GetLobbyGameId();
}

CLobbyScene::~CLobbyScene() {
  // The listeners capture a bare this. As the first field declared, weakHost_ would be destroyed
  // last, so it is unlinked by hand before the other fields go.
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
  // Update delivers the queued network messages; without this call neither the login reply nor
  // other lobby replies would reach their handlers.
  ScheduleUpdate();
  return true;
}

void CLobbyScene::Update(float) {
  INetManage::shareNetMgr()->DealNetMsg();
}

void CLobbyScene::OnEnter() {
  engine::Layer::OnEnter();
  // The listeners and the agent callback are in place before GoLogin starts anything, so an answer
  // that comes at once still finds its handler.
  RegisterListeners();
  IAgent* agent = IAgent::sharedAgent();
  agent->RegisterCallBack(this);
  GoLogin();
  agent->StartLobby();
  lobby::Frame().checkUpdate();
  ScheduleOnce(
      kMusicKey, [this](float dt) { StartBKMusic(dt); }, kMusicDelay);
}

// Ties each listener to weakHost_, so one Unlink in the destructor ends them together. A new
// listener that captures this needs the same host.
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
  // The tip flags decide both the first-charge entry and the red signs, so both are refreshed; a
  // change of coins below touches the signs only.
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
  // Leaving the foreground stops the music, so it is started anew here, after the same delay as on
  // entering the lobby.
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
  // Undoes the RegisterCallBack of OnEnter, so the agent no longer calls a lobby that has left the
  // stage.
  IAgent::sharedAgent()->UnregisterCallBack();
  INetManage::shareNetMgr()->RemoveWaitingLayer();
  lobby::Frame().stopBackgroundMusic();
}

void CLobbyScene::StartBKMusic(float) {
  lobby::Frame().playBackgroundMusic(kMusic);
}

// May run twice for one login. With a platform account the first run only opens the platform's
// login and returns; OnAgentLoginSuccess then calls it again, and this time it goes on to the
// network. With anonymous login it carries straight on to the network in the first run.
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
  // On a return to the lobby the connection may already be logged in; then there is no login event
  // to wait for, so the signs are refreshed here directly.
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
    // A game whose kind is neither poker nor casino falls back to the mahjong page, so the back
    // key has somewhere to go.
    default:
      return kRoomBtnMahjong;
  }
}

void CLobbyScene::OnGameRoomClick(int game, int) {
  // Must be set before OnRoomClick, whose room case reads lobbyGameId_ to store the game and to
  // request its arena setting.
  lobbyGameId_ = game;
  OnRoomClick(kRoomBtnGame);
}

// The bar travels to `away` in 0.3 s, is rebuilt there by the given method, and settles at {0, 0}
// in 0.6 s. `away` must therefore lie out of view, or the rebuild shows. The weak reference covers
// a scene that goes before the callback runs.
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

// Changes page in two steps: the new state is stored at once, while the contents are rebuilt 0.3 s
// later, when the old ones have faded or slid out. The four parts must exist, as each one runs an
// action here.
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
      // An unknown type leaves before anything is stored or animated, so the present page stays
      // whole.
      return;
  }
  IGlobalData::sharedGlobalData()->SetLobbyState(lobbyState_);
  // The animated nodes are taken away now, not with the fade. Their list is emptied so that the
  // rebuild starts a fresh one.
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

// Steps back one level at a time. From the room page of a poker game, the first press leads to the
// poker page, the second to home, and the third asks whether to quit.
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
