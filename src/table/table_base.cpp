#include "table/table_base.h"

#include <utility>

#include "engine/input/touch_gate.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/system/clock.h"
#include "services/agent_interface.h"
#include "services/event_ids.h"
#include "services/listen.h"
#include "services/net_manage_interface.h"
#include "services/result_codes.h"
#include "services/screen.h"
#include "services/user_interface.h"
#include "table/table_environment.h"
#include "ui/animate_packer.h"
#include "ui/tip_dialog.h"
#include "ui/waiting_layer.h"
#include "util/serializer.h"

namespace {

constexpr char kVoiceAnimations[] = "game/common/TableChat/VoiceChat.xml";
constexpr int kKnockoutCategory = 9;
constexpr int kTimedCategory = 10;
constexpr float kForegroundDelay = 1.0f;
constexpr float kKnockoutReadyDelay = 3.0f;

// Result codes of the table and scene services that the table answers.
constexpr int kNotEnoughGold = static_cast<int>(0x83031003);
constexpr int kLeaveRefusedInGame = static_cast<int>(0x83031806);
constexpr int kAlreadyAtTable = static_cast<int>(0x83031807);

constexpr char kMatchingText[] = "正在配桌请稍候...";
constexpr char kAlreadyAtTableText[] = "配桌失败，您已经在桌子上。";
constexpr char kMatchingFailedText[] = "配桌失败";
constexpr char kGoldShortageText[] = "您的金币已经不足以在当前房间进行游戏，\r\n是否需要快速充值？";
constexpr char kQuitMatchText[] = "您确定要放弃本场比赛吗?";
constexpr char kLeaveInGameText[] = "请在游戏结束后退出房间。";
constexpr char kEnterRoomFailedText[] = "进入房间失败!";

constexpr char kSendReadyKey[] = "table.sendReady";

// The layouts made so far, one a table's init.
unsigned g_layouts = 0;

int Signed(const trivem::FixedNumberT<unsigned int>& field) {
  return static_cast<int>(field.value());
}

int LocalUserId() {
  return static_cast<int>(IUser::shareLocalUser()->getId());
}

}  // namespace

CTableBase::CTableBase() {
  ui::AnimatePacker::getInstance()->loadAnimations(kVoiceAnimations);
  lastLeaveTime_ = static_cast<std::time_t>(engine::Clock::NowSeconds());
}

CTableBase::~CTableBase() {
  engine::ClearTouchGate(this);
  ui::AnimatePacker::getInstance()->freeAnimations(kVoiceAnimations);
  TableEnvironment().ClearCache();
  host_.Unlink();
}

void CTableBase::ApplyDesignSize(engine::Size size) {
  TableEnvironment().SetDesignSize(size.width, size.height);
}

bool CTableBase::IsLastLaidOut() const {
  return layout_ == g_layouts;
}

bool CTableBase::init(plovex::PID gameId, int chairCount) {
  ApplyDesignSize(DesignSize());
  layout_ = ++g_layouts;
  engine::Director::instance().SetAnimationInterval(1.0 / 30);
  gameId_ = gameId;
  seats_.clear();
  if (gameId != kArrivalOrderGame && chairCount > 0) {
    seats_.resize(static_cast<std::size_t>(chairCount));
  }
  chairCount_ = chairCount;
  welcomeValue1_ = -1;
  welcomeValue3_ = 0;
  tableBaseGold_ = IUser::shareLocalUser()->getSceneTableBase();
  ScheduleUpdate();
  PumpKMatchWaiting();
  knockoutMode_ = GetGameType() == 1;
  return true;
}

void CTableBase::OnEnter() {
  engine::Layer::OnEnter();
  engine::SetTouchGate(this, [this](const engine::Node& handler) { return LetsTouch(handler); });
  RegisterHandlers();
  INetManage::shareNetMgr()->Resume();
  ScheduleOnce(
      "table.startBKMusic", [this](float dt) { startBKMusic(dt); }, kForegroundDelay);
}

void CTableBase::RegisterHandlers() {
  using services::Listen;
  Listen<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>(&host_, [this](auto& m) { OnUserDataNotify(m); });
  Listen<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>(&host_, [this](auto& m) { OnEnterSceneReply(m); });
  Listen<plovex::MSG_LOBBY_LEAVE_SCENE_REPLY>(&host_, [this](auto& m) { OnLeaveSceneReply(m); });
  Listen<plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY>(&host_, [this](auto& m) { OnPeizhuoJoinReply(m); });
  Listen<plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY>(&host_, [this](auto& m) { OnPeizhuoAbortNotify(m); });
  Listen<plovex::MSG_SCENE_TABLE_LEAVE_REPLY>(&host_, [this](auto& m) { OnTableLeaveReply(m); });
  Listen<plovex::MSG_ROLE_CARD_REPLY>(&host_, [this](auto& m) { OnRoleCardReply(m); });
  Listen<plovex::MSG_TABLE_WELCOME_NOTIFY>(&host_, [this](auto& m) { OnTableWelcomeNotify(m); });
  Listen<plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY>(&host_, [this](auto& m) { OnUserEnterNotify(m); });
  Listen<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>(&host_, [this](auto& m) { OnUserLeaveNotify(m); });
  Listen<plovex::MSG_TABLE_READY_NOTIFY>(&host_, [this](auto& m) { OnUserReadyNotify(m); });
  Listen<plovex::MSG_TABLE_PHRASE_NOTIFY>(&host_, [this](auto& m) { OnTablePhraseNotify(m); });
  Listen<plovex::MSG_TABLE_EXPRESSION_NOTIFY>(&host_, [this](auto& m) { OnTableExpressionNotify(m); });
  Listen<plovex::MSG_TABLE_SPEAK_NOTIFY>(&host_, [this](auto& m) { OnTableSpeakNotify(m); });
  Listen<plovex::MSG_LOBBY_NOTICE_NOTIFY>(&host_, [this](auto& m) { OnLobbyNoticeNotify(m); });
  Listen<plovex::MSG_LOBBY_DROP_COIN_NOTIFY>(&host_, [this](auto& m) { OnLobbyNoticeDropCoin(m); });
  Listen<plovex::MSG_TABLE_GAME_BEGIN_NOTIFY>(&host_, [this](auto& m) { OnGameBeginNotify(m); });
  Listen<plovex::MSG_TABLE_GAME_END_NOTIFY>(&host_, [this](auto& m) { OnGameEndNotify(m); });
  Listen<plovex::MSG_TABLE_PLAYER_REPLACE_NOTIFY>(&host_, [this](auto& m) { OnPlayerReplaceNotify(m); });
  RegisterMatchHandlers();

  INetManage::shareNetMgr()->AddListener(
      services::kEventLoginSucceeded, [this](int, int, long long, long long) { OnLoginSuccess(); }, &host_, 0);
  IAgent* agent = IAgent::sharedAgent();
  agent->AddListener(
      services::kEventEnterBackground, [this](int, int, long long, long long) { OnAppEnterBackground(); }, &host_, 0);
  agent->AddListener(
      services::kEventEnterForeground, [this](int, int, long long, long long) { OnAppEnterForeground(); }, &host_, 0);
}

void CTableBase::Update(float) {
  INetManage::shareNetMgr()->DealNetMsg();
}

void CTableBase::OnExit() {
  // A recording still running would keep the microphone on and every sound effect muted after the table is gone.
  AudioChatCancel();
  engine::ClearTouchGate(this);
  engine::Layer::OnExit();
  seats_.clear();
  host_.Unlink();
  ITableEnvironment& environment = TableEnvironment();
  environment.StopBackgroundMusic();
  // The foreground timer that would enable them again goes with the table.
  environment.SetSndEffectEnabled(true);
}

void CTableBase::startBKMusic(float) {}

void CTableBase::OnAppEnterBackground() {
  ITableEnvironment& environment = TableEnvironment();
  environment.StopBackgroundMusic();
  environment.SetSndEffectEnabled(false);
}

void CTableBase::OnAppEnterForeground() {
  ScheduleOnce(
      "table.startBKMusic", [this](float dt) { startBKMusic(dt); }, kForegroundDelay);
  ScheduleOnce(
      "table.resumeSndEffect", [this](float dt) { ResumeSndEffect(dt); }, kForegroundDelay);
}

void CTableBase::ResumeSndEffect(float) {
  TableEnvironment().SetSndEffectEnabled(true);
}

// ---- Seats ----

int CTableBase::CalcViewId(int chair) const {
  const CTablePlayer* local = GetTablePlayerById(static_cast<unsigned>(LocalUserId()));
  if (local == nullptr || chairCount_ <= 0) {
    return -1;
  }
  // Worked out wide: the chair is the server's and may be anything.
  return static_cast<int>((static_cast<long long>(chair) + chairCount_ - local->GetChairId()) % chairCount_);
}

CTablePlayer* CTableBase::GetTablePlayerById(unsigned userId) const {
  for (const auto& player : seats_) {
    if (player && static_cast<unsigned>(player->GetUserId()) == userId) {
      return player.get();
    }
  }
  return nullptr;
}

CTablePlayer* CTableBase::GetTablePlayerByChairId(int chair) const {
  for (const auto& player : seats_) {
    if (player && player->GetChairId() == chair) {
      return player.get();
    }
  }
  return nullptr;
}

CTablePlayer* CTableBase::GetTablePlayerByViewId(int viewSeat) const {
  for (const auto& player : seats_) {
    if (player && player->GetViewId() == viewSeat) {
      return player.get();
    }
  }
  return nullptr;
}

bool CTableBase::IsLocalPlayerOnTable() {
  return IUser::shareLocalUser()->getTableId() != 0;
}

int CTableBase::GetGameType() {
  switch (IUser::shareLocalUser()->getSceneCategory()) {
    case kKnockoutCategory:
      return 1;
    case kTimedCategory:
      return 2;
    default:
      return 0;
  }
}

void CTableBase::OnUserEnter(const plovex::QVM_TABLE_PLAYER& record) {
  auto player = std::make_unique<CTablePlayer>();
  player->SetUserId(static_cast<int>(record.userId.value()));
  player->SetChairId(record.chair.value());
  player->SetState(record.state.value());
  player->SetNickName(record.nickname.c_str());
  player->SetSex(record.sex.value());
  player->SetHead(record.headUrl.c_str());
  player->SetLevel(record.level.value());
  player->SetVip(record.vipLevel.value());
  player->SetGold(record.gold.value());
  const bool local = player->GetUserId() == LocalUserId();
  const int state = player->GetState();

  CTablePlayer* seated = player.get();
  if (gameId_ == kArrivalOrderGame) {
    if (local) {
      seats_.clear();
    }
    seats_.push_back(std::move(player));
  } else {
    int view = 0;
    if (local) {
      player->SetHeadLocal(IUser::shareLocalUser()->getFaceLocalAddr().c_str());
    } else {
      view = CalcViewId(player->GetChairId());
    }
    // Before the local user is seated, or for a chair outside the table, there is no seat to put the player on.
    if (view < 0 || view >= static_cast<int>(seats_.size())) {
      return;
    }
    player->SetViewId(view);
    seats_[static_cast<std::size_t>(view)] = std::move(player);
  }
  OnEventUserEnter(seated, (state & CTablePlayer::kStateReady) != 0, (state & CTablePlayer::kStatePlaying) != 0,
                   (state & CTablePlayer::kStateOffline) != 0, local);
}

void CTableBase::OnTableWelcomeNotify(plovex::MSG_TABLE_WELCOME_NOTIFY& msg) {
  welcomeValue1_ = msg.tableId.value();
  tableBaseGold_ = msg.baseGold.value();
  welcomeValue3_ = msg.reserved3.value();
  leavingTable_ = false;
  OnEventLocalUserPeizhuoFinished();
  OnEventUpdateTableBaseGold();
  OnEventResetGame();
  // The local user first, so that the others' chairs can be turned into view seats.
  const unsigned localId = static_cast<unsigned>(LocalUserId());
  for (const auto& [userId, record] : msg.players) {
    if (userId == localId) {
      OnUserEnter(record);
    }
  }
  for (const auto& [userId, record] : msg.players) {
    if (userId != localId) {
      OnUserEnter(record);
    }
  }
}

void CTableBase::OnUserEnterNotify(plovex::MSG_TABLE_PLAYER_ENTER_NOTIFY& msg) {
  OnUserEnter(*msg.player);
}

void CTableBase::OnUserLeaveNotify(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& msg) {
  const int userId = static_cast<int>(msg.userId.value());
  const bool local = userId == LocalUserId();
  if (local) {
    leavingTable_ = false;
  }
  if (gameId_ == kArrivalOrderGame) {
    if (!local) {
      for (auto it = seats_.begin(); it != seats_.end(); ++it) {
        if (*it && (*it)->GetUserId() == userId) {
          seats_.erase(it);
          break;
        }
      }
    }
  } else {
    const int view = CalcViewId(msg.chair.value());
    if (view < 0 || view >= static_cast<int>(seats_.size())) {
      return;
    }
    if (view != 0) {
      OnEventUserLeave(view, 0);
      seats_[static_cast<std::size_t>(view)].reset();
    }
  }
  if (local && Signed(msg.reason) == kNotEnoughGold) {
    ShowGoldShortageDialog();
  }
}

void CTableBase::OnUserReadyNotify(plovex::MSG_TABLE_READY_NOTIFY& msg) {
  if (CTablePlayer* player = GetTablePlayerById(msg.userId.value())) {
    OnEventUserReady(player);
  }
}

void CTableBase::OnPlayerReplaceNotify(plovex::MSG_TABLE_PLAYER_REPLACE_NOTIFY& msg) {
  CTablePlayer* player = GetTablePlayerByChairId(msg.chair.value());
  if (player == nullptr || static_cast<unsigned>(player->GetUserId()) != msg.userId.value()) {
    return;
  }
  player->SetUserId(static_cast<int>(msg.newUserId.value()));
  OnEventUserReplace(player);
}

void CTableBase::OnEventUserReplace(ITablePlayer*) {}

void CTableBase::OnUserDataNotify(plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& msg) {
  const unsigned userId = msg.userId.value() == 0 ? static_cast<unsigned>(LocalUserId()) : msg.userId.value();
  CTablePlayer* player = GetTablePlayerById(userId);
  if (player == nullptr) {
    return;
  }
  for (const auto& [kind, bytes] : msg.dataByKind) {
    if (kind != plovex::kRoleDataCoins) {
      continue;
    }
    plovex::QVM_COIN_COLLECTION coins;
    const std::string_view view = bytes.bytes();
    Tavik::Serializer reader(view.data(), static_cast<int>(view.size()));
    if (!coins.UnserializeWithSR(reader, trivem::kWireUnchecked)) {
      break;
    }
    const auto gold = coins.coins.find(plovex::kCoinGold);
    player->SetGold(gold != coins.coins.end() ? gold->second.value() : 0);
  }
  OnEventUserGoldUpdate(player);
}

void CTableBase::OnRoleCardReply(plovex::MSG_ROLE_CARD_REPLY& msg) {
  if (Signed(msg.result) < 0) {
    return;
  }
  CTablePlayer* player = GetTablePlayerById(msg.card->userId.value());
  if (player == nullptr) {
    return;
  }
  player->SetQipaiScore(msg.card->score.value());
  player->SetQipaiInnings(msg.card->innings.value());
  player->SetQipaiWin(msg.card->wins.value());
  player->SetQipaiLose(msg.card->losses.value());
  player->SetQipaiDraw(msg.card->draws.value());
}

void CTableBase::OnLobbyNoticeNotify(plovex::MSG_LOBBY_NOTICE_NOTIFY& msg) {
  auto dialog = ui::CTipDialog::create(
      msg.text.str(), ui::CTipDialog::TIPDLG_OK | ui::CTipDialog::TIPDLG_DIM | ui::CTipDialog::TIPDLG_AUTOREMOVE, 400);
  if (dialog) {
    AddChild(dialog, kPopupZOrder);
  }
}

void CTableBase::OnLobbyNoticeDropCoin(plovex::MSG_LOBBY_DROP_COIN_NOTIFY& msg) {
  engine::Scene* running = engine::Director::instance().RunningScene();
  const PrizeCoinMaker& maker = GetPrizeCoinMaker();
  if (running == nullptr || !maker) {
    return;
  }
  if (engine::Ref<engine::Node> coin = maker(msg.goodsType.value(), msg.amount.value())) {
    running->AddChild(coin);
  }
}

// ---- Ready, table matching, leaving ----

void CTableBase::SendReadyRequest() {
  // While the table is being left, the ready asks for a table instead: the scene takes the leave first.
  if (IsLocalPlayerOnTable() && !leavingTable_) {
    INetManage::shareNetMgr()->SendToTable(plovex::MSG_TABLE_READY_REQUEST{});
  } else {
    SendPeizhuoRequest();
  }
}

void CTableBase::_sendReady(float) {
  SendReadyRequest();
}

void CTableBase::SendPeizhuoRequest2(int mode) {
  plovex::MSG_SCENE_PEIZHUO_JOIN_REQUEST request;
  request.mode = mode;
  INetManage::shareNetMgr()->SendToScene(request);
  OnEventLocalUserStartPeizhuo();
}

void CTableBase::SendPeizhuoRequest() {
  SendPeizhuoRequest2(0);
}

void CTableBase::SendChangeTableRequest() {
  SendPeizhuoRequest();
}

void CTableBase::SendLeaveTableRequest() {
  leavingTable_ = true;
  INetManage::shareNetMgr()->SendToScene(plovex::MSG_SCENE_TABLE_LEAVE_REQUEST{});
}

void CTableBase::onBackKeyClicked() {
  SendLeaveSceneRequest();
}

void CTableBase::SendLeaveSceneRequest() {
  if (!knockoutMode_) {
    _sendLeaveScene();
    return;
  }
  // A second press may reach the table again before the dialog counts as the top layer; one dialog is enough.
  if (quitMatchDialog_) {
    return;
  }
  engine::WeakRef<CTableBase> self(this);
  quitMatchDialog_ = ui::CTipDialog::popupWithOKCancel(
      this, kQuitMatchText,
      [self](ui::CTipDialog::EventType event) {
        if (event == ui::CTipDialog::kEventOk && self) {
          self->_sendLeaveScene();
        }
      },
      kPopupZOrder, 0);
}

void CTableBase::_sendLeaveScene() {
  const auto now = static_cast<std::time_t>(engine::Clock::NowSeconds());
  if (leavePending_ && now - lastLeaveTime_ < kLeaveRetrySeconds) {
    return;
  }
  leavePending_ = true;
  lastLeaveTime_ = now;
  INetManage::shareNetMgr()->SendToLobby(plovex::MSG_LOBBY_LEAVE_SCENE_REQUEST{});
}

void CTableBase::OnLeaveSceneReply(plovex::MSG_LOBBY_LEAVE_SCENE_REPLY& msg) {
  leavePending_ = false;
  const int result = Signed(msg.result);
  if (result < 0) {
    OnEventLeaveFailed(result);
    return;
  }
  services::Screen().ReplaceWithLobbyScene();
}

void CTableBase::OnEventLeaveFailed(int code) {
  if (code != kLeaveRefusedInGame) {
    return;
  }
  auto dialog = ui::CTipDialog::create(kLeaveInGameText,
                                       ui::CTipDialog::TIPDLG_OK | ui::CTipDialog::TIPDLG_OUTSIDE |
                                           ui::CTipDialog::TIPDLG_DIM | ui::CTipDialog::TIPDLG_AUTOREMOVE,
                                       400);
  if (dialog) {
    AddChild(dialog, kPopupZOrder);
  }
}

void CTableBase::OnTableLeaveReply(plovex::MSG_SCENE_TABLE_LEAVE_REPLY&) {
  leavingTable_ = false;
}

void CTableBase::OnPeizhuoJoinReply(plovex::MSG_SCENE_PEIZHUO_JOIN_REPLY& msg) {
  const int result = Signed(msg.result);
  if (result < 0) {
    OnEventLocalUserPeizhuoFailed(result);
  } else {
    OnEventLocalUserPeizhuoSucc();
  }
}

void CTableBase::OnPeizhuoAbortNotify(plovex::MSG_SCENE_PEIZHUO_ABORT_NOTIFY& msg) {
  const int code = Signed(msg.result);
  if (code < 0) {
    OnEventLocalUserPeizhuoFailed(code);
  }
}

void CTableBase::OnEventLocalUserStartPeizhuo() {
  OnPumpPeizhuoTip();
}

void CTableBase::OnEventLocalUserPeizhuoSucc() {}

void CTableBase::OnEventLocalUserPeizhuoFailed(int code) {
  OnReleasePeizhuoTip();
  if (code == kNotEnoughGold) {
    ShowGoldShortageDialog();
    return;
  }
  ui::CTipDialog::popupWithOK(this, code == kAlreadyAtTable ? kAlreadyAtTableText : kMatchingFailedText, nullptr, 0, 0);
}

void CTableBase::OnEventLocalUserPeizhuoFinished() {
  OnReleasePeizhuoTip();
}

void CTableBase::OnPumpPeizhuoTip() {
  if (GetGameType() == 1) {
    return;
  }
  ShowWaitingLayer(kMatchingText);
}

void CTableBase::ShowWaitingLayer(const std::string& text) {
  if (ui::CWaitingLayer* layer = waitingLayer_.get()) {
    layer->setText(text);
    return;
  }
  auto layer = ui::CWaitingLayer::create(text);
  if (!layer) {
    return;
  }
  waitingLayer_ = layer;
  AddChild(layer, kPopupZOrder);
}

void CTableBase::OnReleasePeizhuoTip() {
  if (ui::CWaitingLayer* layer = waitingLayer_.get()) {
    layer->RemoveFromParent();
  }
  waitingLayer_.reset();
}

void CTableBase::ShowGoldShortageDialog() {
  engine::Scene* running = engine::Director::instance().RunningScene();
  auto dialog = ui::CTipDialog::create(kGoldShortageText,
                                       ui::CTipDialog::TIPDLG_OK | ui::CTipDialog::TIPDLG_CANCEL |
                                           ui::CTipDialog::TIPDLG_DIM | ui::CTipDialog::TIPDLG_AUTOREMOVE,
                                       400);
  if (running == nullptr || !dialog) {
    return;
  }
  engine::WeakRef<CTableBase> self(this);
  dialog->setCallback([self](ui::CTipDialog::EventType event) {
    if (event == ui::CTipDialog::kEventOk) {
      IAgent::sharedAgent()->GoPay();
    } else if (self) {
      self->SendLeaveSceneRequest();
    }
  });
  running->AddChild(dialog, kPopupZOrder);
  dialog->setTouchOrder(kPopupTouchPriority);
}

void CTableBase::OnGameEndNotify(plovex::MSG_TABLE_GAME_END_NOTIFY&) {
  PumpKMatchWaitingNext();
  if (GetGameType() == 1) {
    ScheduleOnce(
        kSendReadyKey, [this](float dt) { _sendReady(dt); }, kKnockoutReadyDelay);
  }
}

void CTableBase::OnGameBeginNotify(plovex::MSG_TABLE_GAME_BEGIN_NOTIFY&) {
  Unschedule(kSendReadyKey);
  RemoveKMatchWaitingTip();
}

void CTableBase::OnEnterSceneReply(plovex::MSG_LOBBY_ENTER_SCENE_REPLY& msg) {
  if (Signed(msg.result) < 0) {
    ui::CTipDialog::popupWithOK(this, std::string(kEnterRoomFailedText) + msg.reason.str(), nullptr, kPopupZOrder, 0);
    return;
  }
  INetManage::shareNetMgr()->Pause();
  TableEnvironment().ReplaceWithTableScene(static_cast<plovex::PID>(msg.profile->gameId.value()));
}

void CTableBase::OnLoginSuccess() {
  // The login tells where the user sits now; a leave asked for on the lost link is answered by it.
  leavingTable_ = false;
  OnReleasePeizhuoTip();
  OnEventResetGame();
  IUser* user = IUser::shareLocalUser();
  if (user->getDomainId() == 0) {
    services::Screen().ReplaceWithLobbyScene();
    return;
  }
  if (user->getTableId() != 0) {
    return;
  }
  if (user->getGameId() != static_cast<int>(kNoRematchGame)) {
    SendPeizhuoRequest();
  }
}

void CTableBase::OnGameEnd() {}
