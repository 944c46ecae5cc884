// The lobby scene: background, marquee, the top, bottom and left bars and the room-button area; its pages (home,
// three kind pages, a game's room page), the login, the per-frame dispatch, the lobby's listeners, room entry and
// the panel openers.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene.h"
#include "engine/widget/sprite.h"
#include "lobby/lobby_state.h"
#include "protocol/knockout_match.h"
#include "protocol/lobby.h"
#include "protocol/private_room.h"
#include "services/agent_callback.h"
#include "ui/button_with_red_sign.h"
#include "ui/key_back_layer.h"
#include "ui/tip_dialog.h"
#include "ui/trumpet_panel.h"
#include "ui/waiting_layer.h"
#include "util/event_dispatcher.h"

class CLobbyScene : public ui::KeyBackLayerT<engine::Layer>, public IAgentCallBack {
 public:
  static constexpr float kDesignWidth = 1024;
  static constexpr float kDesignHeight = 768;
  static constexpr char kBackground[] = "lobby/bk.jpg";
  static constexpr char kMusic[] = "GameSound/bkMusic.mp3";
  static constexpr float kMusicDelay = 1.0f;
  // A page change: the old content goes in this long, the new one settles in twice as long.
  static constexpr float kLeaveSeconds = 0.3f;
  static constexpr float kArriveSeconds = 0.6f;
  static constexpr float kEnterTimeout = 5.0f;
  static constexpr char kEntering[] = "进入游戏中。";
  static constexpr char kEnterTimedOut[] = "进入房间超时，请检查您的网络，或者\n换一个房间试试!";
  static constexpr char kEnterRefused[] = "进入房间失败!";
  static constexpr char kTooLittleGold[] = "您的金币不足进入此房间，是否快速充值？";
  static constexpr char kTooMuchGold[] = "您的金币超出房间的最高限制，请选择其他房间。";
  static constexpr char kLeaveGame[] = "您确定要离开游戏吗？";
  static constexpr char kCreateFailed[] = "创建包间失败";
  static constexpr int kDialogWidth = 400;

  // A new scene holding a new lobby layer.
  static engine::Ref<engine::Scene> scene();

  CLobbyScene();
  ~CLobbyScene() override;

  virtual bool init();
  void OnEnter() override;
  void OnExit() override;
  void Update(float dt) override;
  void onBackKeyClicked() override;

  void OnAgentLoginSuccess() override;
  void OnAgentLoginFailed() override {}
  void OnAgentPaySuccess() override {}
  void OnAgentPayFailed() override {}

  // Navigation.
  void OnRoomClick(RoomBtnType type);
  void OnGameRoomClick(int game, int unused);
  void OnRoom1Click() { OnRoomClick(kRoomBtnMahjong); }
  void OnRoom2Click() { OnRoomClick(kRoomBtnPoker); }
  void OnRoom3Click() { OnRoomClick(kRoomBtnCasino); }
  void OnRoomBackClick() { OnRoomClick(kRoomBtnHome); }
  // The kind page a game's room page returns to.
  static RoomBtnType KindPageOf(int game);

  // Buttons that open panels or the host's pages.
  void OnVexaClick();
  void OnSettingClick();
  void OnZhuShouClick();
  void OnHuodongClick();
  void OnMissionClick();
  void OnVipClick();
  void OnShopClick();
  void OnShouChongClick();
  void OnQRCodeClick();
  void OnHeadClick();
  void OnAddMoneyClick();
  void OnZhuShouClosed();
  void OnShouChongClosed();

  void UpdateButtonSignState();
  void UpdateShouChongState();
  void GoLogin();
  bool CheckNetActive() const { return true; }
  void StartBKMusic(float dt);

  // Login follow-up, room entry and the lobby's message handlers.
  void OnLoginSuccess(int id, int listener, long long a, long long b);
  void EnterRoom(plovex::PID game, plovex::SceneGrade grade);
  void OnQuickStartClick();
  void OnEnterSceneTimeout(float dt);
  void StartGame(plovex::PID game);
  void RequestArenaSetting(plovex::PID game);
  void OnEnterSceneReply(plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply);
  void OnKMatchNotifyPrompt(plovex::MSG_KMATCH_NOTIFY_PROMPT& prompt);
  void OnKMatchRoundInfoReply(plovex::MSG_KMATCH_ROUND_INFO_REPLY& reply);
  void OnCreateRoomSuccess(plovex::MSG_ARENA_CREATE_REPLY& reply);
  void OnArenaSettingReply(plovex::MSG_ARENA_SETTING_REPLY& reply);
  void OnLobbyNoticeNotify(plovex::MSG_LOBBY_NOTICE_NOTIFY& notice);
  void OnLobbyNoticeDropCoin(plovex::MSG_LOBBY_DROP_COIN_NOTIFY& drop);
  // The text appended to "创建包间失败" for a refusal code.
  static std::string CreateRoomFailureText(unsigned int code);

  // What tests read.
  LobbyState lobbyState() const { return lobbyState_; }
  int lobbyGameId() const { return lobbyGameId_; }
  engine::Node* roomButtonArea() const { return roomArea_.get(); }
  ui::CWaitingLayer* enterWaitingLayer() const { return waitingLayer_.get(); }
  std::size_t animatedNodeCount() const { return animatedNodes_.size(); }
  // Animated nodes still standing in the room-button area.
  std::size_t liveAnimatedNodeCount() const;
  ui::CButtonWithRedSign* helperButton() const { return helperButton_.get(); }
  ui::CButtonWithRedSign* missionButton() const { return missionButton_.get(); }
  engine::Node* leftBar() const { return leftBar_.get(); }

 private:
  void RegisterListeners();
  void InitRoomButton();
  void InitMJRoomButton();
  void InitPokerRoomButton();
  void InitCasinoRoomButton();
  void InitGameStrip(int kind);
  void InitRoomPage();
  void InitBottom();
  void InitTop();
  void InitLeft();
  void InitQuickGameName(engine::Node* button);
  void CreateRoom1Ani(engine::Node* button);
  void CreateRoom2Ani(engine::Node* button);
  void CreateRoom3Ani(engine::Node* button);
  void CreateRoomAni(engine::Node* button, float phase, engine::Vec2 point, const char* text, const char* icon);
  void AddUserHead();
  void PumpLottery();
  // Adds the waiting layer of an entry, replacing a pending one, and starts the time-out.
  void ShowEnterWaiting();
  void RemoveEnterWaiting();
  void SendEnterRequest(const plovex::MSG_LOBBY_ENTER_SCENE_REQUEST& request);
  // Moves a bar away and back, rebuilding it while it is out of sight.
  void SlideBar(engine::Node* bar, engine::Vec2 away, void (CLobbyScene::*rebuild)());
  float s() const;
  float sw() const;

  Tavik::EventDispatcher::WeakHost weakHost_;
  engine::WeakRef<engine::Node> userHead_;
  engine::WeakRef<ui::CWaitingLayer> waitingLayer_;
  int lobbyGameId_ = 0;
  LobbyState lobbyState_ = kLobbyStateHome;
  engine::Ref<engine::Layer> topBar_;
  engine::Ref<engine::Layer> bottomBar_;
  engine::Ref<engine::Layer> leftBar_;
  engine::Ref<engine::Sprite> roomArea_;
  engine::WeakRef<engine::Node> helperPanel_;
  engine::WeakRef<engine::Node> missionPanel_;
  engine::WeakRef<engine::Node> vipPanel_;
  engine::WeakRef<engine::Node> shouChongPanel_;
  engine::WeakRef<engine::Node> kmatchInfo_;
  engine::WeakRef<ui::CTipDialog> quitDialog_;
  std::vector<engine::WeakRef<engine::Node>> animatedNodes_;
  engine::Ref<ui::TrumpetPanel> trumpet_;
  engine::WeakRef<ui::CButtonWithRedSign> helperButton_;
  engine::WeakRef<ui::CButtonWithRedSign> missionButton_;
  engine::WeakRef<ui::CButtonWithRedSign> activityButton_;
};
