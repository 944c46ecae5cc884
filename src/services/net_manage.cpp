#include "services/net_manage.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "engine/system/log.h"
#include "services/agent_interface.h"
#include "services/data_storage_interface.h"
#include "services/event_ids.h"
#include "services/global_data_interface.h"
#include "services/listen.h"
#include "services/result_codes.h"
#include "services/room_list.h"
#include "services/user_interface.h"
#include "session/little_endian.h"
#include "util/serializer.h"
#include "util/singleton_object.h"
#include "util/string_format.h"

namespace {

constexpr unsigned int kLogoutRequestOpcode = plovex::MSG_LOBBY_LOGOUT_REQUEST::kOpcode;

constexpr const char* kTextConnecting = "正在连接服务器...";
constexpr const char* kTextNoServer = "缺少服务器地址！！！";
constexpr const char* kTextStartFailed = "启动网络模块失败！！！";
constexpr const char* kTextLoggingIn = "正在登录...";
constexpr const char* kTextReconnecting = "网络连接已断开，正在重连...";
constexpr const char* kTextLoginFailed = "登录失败，";
constexpr const char* kTextLoggedInElsewhere = "您的账号在别处上线，您被迫下线！";

// Tip dialogs of the manager: on the running scene at z-order 0, touch order 0, width 400.
constexpr int kDialogWidth = 400;
constexpr int kLoginFailedFlags =
    services::kTipCancel | services::kTipRetry | services::kTipDim | services::kTipAutoRemove;

std::string& PendingLinkKey() {
  static std::string key;
  return key;
}

unsigned int Opcode(const netmsg::SessionEventBuffer& event) {
  return event.size() >= 4 ? netmsg::LoadLE32(event.data.data()) : 0;
}

bool Refused(const trivem::FixedNumberT<unsigned int>& result) {
  return static_cast<int>(result.value()) < 0;
}

// Decodes one value of a role-data notice as a stand-alone record.
template <class R>
bool DecodeRecord(const trivem::StringField& bytes, R& record) {
  const std::string_view view = bytes.bytes();
  Tavik::Serializer reader(view.data(), static_cast<int>(view.size()));
  return record.UnserializeWithSR(reader, trivem::kWireUnchecked);
}

bool IsDefaultName(const std::string& name) {
  return !name.empty() && name[0] == 'U' && std::strtol(name.c_str() + 1, nullptr, 10) != 0;
}

}  // namespace

INetManage* INetManage::shareNetMgr() {
  static CNetManage* manager = nullptr;
  if (manager == nullptr) {
    std::string key = std::exchange(PendingLinkKey(), {});
    manager = new CNetManage(key);
    std::fill(key.begin(), key.end(), '\0');
    manager->Init();
  }
  return manager;
}

void INetManage::SetLinkKey(std::string_view key) {
  PendingLinkKey().assign(key);
}

CNetManage::CNetManage(std::string_view linkKey)
    : session_(netmsg::ISessionManager_CreateObject(linkKey)), keyed_(!linkKey.empty()) {}

CNetManage::~CNetManage() {
  session_->Clear();
  session_->Release();
}

void CNetManage::Init() {
  session_->Init();
  using services::Listen;
  Listen<plovex::MSG_LOBBY_LOGIN_REPLY>(*this, nullptr,
                                        [this](plovex::MSG_LOBBY_LOGIN_REPLY& reply) { OnLoginReply(&reply); });
  Listen<plovex::MSG_LOBBY_LOGOUT_REPLY>(*this, nullptr,
                                         [this](plovex::MSG_LOBBY_LOGOUT_REPLY& reply) { OnLogoutReply(reply); });
  Listen<plovex::MSG_LOBBY_ROLE_DATA_NOTIFY>(
      *this, nullptr, [this](plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& notice) { OnRoleDataNotify(notice); });
  Listen<plovex::MSG_LOBBY_ENTER_SCENE_REPLY>(
      *this, nullptr, [this](plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) { OnSceneEnterReply(reply); });
  Listen<plovex::MSG_LOBBY_LEAVE_SCENE_REPLY>(
      *this, nullptr, [this](plovex::MSG_LOBBY_LEAVE_SCENE_REPLY& reply) { OnSceneLeaveReply(reply); });
  Listen<plovex::MSG_TABLE_WELCOME_NOTIFY>(
      *this, nullptr, [this](plovex::MSG_TABLE_WELCOME_NOTIFY& notice) { OnTableWelcome(notice); });
  Listen<plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY>(
      *this, nullptr, [this](plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& notice) { OnTableLeaveNotify(notice); });
  Listen<plovex::MSG_ROLE_CHECKIN_DO_REPLY>(
      *this, nullptr, [this](plovex::MSG_ROLE_CHECKIN_DO_REPLY& reply) { OnRoleCheckinDoReply(reply); });
  Listen<plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY>(
      *this, nullptr, [this](plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY& reply) { OnRoleReliefReceiveReply(reply); });
  Listen<plovex::MSG_ROLE_TASK_DETAIL_REPLY>(
      *this, nullptr, [this](plovex::MSG_ROLE_TASK_DETAIL_REPLY& reply) { OnRoleTaskDetailReply(reply); });
  Listen<plovex::MSG_ROLE_TASK_PROGRESS_REPLY>(
      *this, nullptr, [this](plovex::MSG_ROLE_TASK_PROGRESS_REPLY& reply) { OnRoleTaskProgressReply(reply); });
  Listen<plovex::MSG_ROLE_TASK_FINISH_REPLY>(
      *this, nullptr, [this](plovex::MSG_ROLE_TASK_FINISH_REPLY& reply) { OnRoleTaskFinishReply(reply); });

  const auto bind = [this](void (CNetManage::*handler)(int, int, long long, long long)) {
    return
        [this, handler](int event, int listener, long long a, long long b) { (this->*handler)(event, listener, a, b); };
  };
  AddListener(services::kEventConnected, bind(&CNetManage::OnConnected), nullptr, 0);
  AddListener(services::kEventDisconnected, bind(&CNetManage::OnDisconnected), nullptr, 0);
  AddListener(services::kEventLoginFailed, bind(&CNetManage::OnLoginFailed), nullptr, 0);
  AddListener(services::kEventLoggedOut, bind(&CNetManage::OnLogout), nullptr, 0);
}

void CNetManage::CreateWaitingLayer(const std::string& text) {
  if (const auto layer = waitingLayer_.lock()) {
    layer->SetText(text);
    return;
  }
  waitingLayer_ = services::Screen().AddWaitingLayer(text);
}

void CNetManage::RemoveWaitingLayer() {
  if (const auto layer = waitingLayer_.lock()) {
    layer->RemoveFromParent();
  }
  waitingLayer_.reset();
}

int CNetManage::AddListener(int id, const Listener& fn, Tavik::EventDispatcher::WeakHost* host, int priority) {
  return dispatcher_.AddListener(id, fn, host, priority);
}

void CNetManage::RemoveListener(int listenerId) {
  dispatcher_.RemoveListener(listenerId);
}

int CNetManage::Start() {
  if (!keyed_) {
    // The program that was given no key has said so once when it started; the screen says the link cannot start.
    CreateWaitingLayer(kTextStartFailed);
    return services::kErrorNoLink;
  }
  working_ = true;
  dispatching_ = true;
  autoReconnect_ = true;
  session_->Stop();
  session_->Addr_Reset();
  std::string host;
  unsigned short port = 0;
  if (!servers_.SelectOne(host, port)) {
    engine::Log("No server address to conenct!!!");
    CreateWaitingLayer(kTextNoServer);
    return services::kErrorNoServer;
  }
  session_->Addr_Append(host.c_str(), port);
  if (session_->Start() < 0) {
    CreateWaitingLayer(kTextStartFailed);
    return services::kErrorNoLink;
  }
  CreateWaitingLayer(kTextConnecting);
  return 0;
}

void CNetManage::Stop() {
  autoReconnect_ = false;
  dispatching_ = false;
  working_ = false;
  loggedIn_ = false;
  session_->Stop();
}

int CNetManage::Send(const netmsg::PROCPATH& path, const void* body, int length) {
  if (length > 3 && netmsg::LoadLE32(body) == kLogoutRequestOpcode) {
    loggedIn_ = false;
    autoReconnect_ = false;
  }
  return session_->Send(path, body, length) < 0 ? services::kErrorNoLink : 0;
}

int CNetManage::Send(const netmsg::PROCPATH& path, const trivem::Message& record) {
  Tavik::Serializer out;
  record.SerializeWithSR(out);
  return Send(path, out.begin(), out.offset());
}

int CNetManage::Send(int service, const void* body, int length) {
  return Send(netmsg::PROCPATH{0, 0, service}, body, length);
}

int CNetManage::Send(int service, const trivem::Message& record) {
  return Send(netmsg::PROCPATH{0, 0, service}, record);
}

int CNetManage::Send(int x, int y, int z, const void* body, int length) {
  return Send(netmsg::PROCPATH{x, y, z}, body, length);
}

int CNetManage::Send(int x, int y, int z, const trivem::Message& record) {
  return Send(netmsg::PROCPATH{x, y, z}, record);
}

int CNetManage::SendToLobby(const void* body, int length) {
  return Send(kLobbyService, body, length);
}

int CNetManage::SendToLobby(const trivem::Message& record) {
  return Send(kLobbyService, record);
}

int CNetManage::SendToScene(const void* body, int length) {
  IUser* user = IUser::shareLocalUser();
  if (user->getDomainId() == 0) {
    return services::kErrorNotInDomain;
  }
  return Send(user->getDomainId(), user->getSceneId(), 0, body, length);
}

int CNetManage::SendToScene(const trivem::Message& record) {
  Tavik::Serializer out;
  record.SerializeWithSR(out);
  return SendToScene(out.begin(), out.offset());
}

int CNetManage::SendToTable(const void* body, int length) {
  IUser* user = IUser::shareLocalUser();
  if (user->getDomainId() == 0) {
    return services::kErrorNotInDomain;
  }
  if (user->getTableId() == 0) {
    return services::kErrorNotAtTable;
  }
  return Send(user->getDomainId(), user->getSceneId(), user->getTableId(), body, length);
}

int CNetManage::SendToTable(const trivem::Message& record) {
  Tavik::Serializer out;
  record.SerializeWithSR(out);
  return SendToTable(out.begin(), out.offset());
}

void CNetManage::DealNetMsg() {
  netmsg::SessionEventBuffer event;
  while (dispatching_ && session_->Receive(event)) {
    DispatchEvent(event);
  }
}

void CNetManage::DispatchEvent(netmsg::SessionEventBuffer& event) {
  switch (event.type) {
    case netmsg::SessionEventType::kConnectFailed:
      Start();
      break;
    case netmsg::SessionEventType::kConnected:
      dispatcher_.DispatchEvent(services::kEventConnected, 0, 0);
      break;
    case netmsg::SessionEventType::kDisconnected:
      dispatcher_.DispatchEvent(services::kEventDisconnected, 0, 0);
      break;
    case netmsg::SessionEventType::kMessage:
      DispatchReceivedMessage(event);
      break;
    case netmsg::SessionEventType::kNone:
      break;
  }
}

void CNetManage::DispatchReceivedMessage(netmsg::SessionEventBuffer& event) {
  dispatcher_.DispatchEvent(static_cast<int>(Opcode(event)), reinterpret_cast<long long>(&event), 0);
}

void CNetManage::DispatchReceived(const netmsg::PROCPATH& from, std::string_view body) {
  netmsg::SessionEventBuffer event(netmsg::SessionEventType::kMessage, from,
                                   std::vector<char>(body.begin(), body.end()));
  DispatchReceivedMessage(event);
}

void CNetManage::DispatchUserCoinChangedEvent() {
  dispatcher_.DispatchEvent(services::kEventUserCoinsChanged, 0, 0);
}

void CNetManage::OnConnected(int, int, long long, long long) {
  SendLoginRequest();
  CreateWaitingLayer(kTextLoggingIn);
}

void CNetManage::OnDisconnected(int, int, long long, long long) {
  if (!autoReconnect_) {
    return;
  }
  loggedIn_ = false;
  CreateWaitingLayer(kTextReconnecting);
  Start();
}

void CNetManage::OnLoginFailed(int, int, long long, long long b) {
  if (!services::Screen().HasRunningScene()) {
    return;
  }
  session_->Stop();
  // A disconnection already queued must not log in again behind the dialog; Retry starts again.
  autoReconnect_ = false;
  const char* reason = reinterpret_cast<const char*>(b);
  services::Screen().PopupTipDialog(std::string(kTextLoginFailed) + (reason != nullptr ? reason : ""),
                                    kLoginFailedFlags, 0, 0, kDialogWidth, [this](int event) {
                                      if (event == services::kTipEventRetry) {
                                        Start();
                                      } else {
                                        services::Screen().EndDirector();
                                      }
                                    });
}

void CNetManage::OnLogout(int, int, long long a, long long) {
  if (!services::Screen().HasRunningScene()) {
    return;
  }
  session_->Stop();
  autoReconnect_ = false;
  const auto code = static_cast<unsigned int>(a);
  const std::string text = code == services::kLogoutLoggedInElsewhere
                               ? std::string(kTextLoggedInElsewhere)
                               : Tavik::string_format2_t<char>("您已登出，CODE=%08x", code);
  services::Screen().PopupTipDialogWithOk(text, 0, 0, kDialogWidth, [](int) {
    IAgent* agent = IAgent::sharedAgent();
    if (agent->IsSupportPlatformLogin()) {
      agent->ResetLogin();
      services::Screen().ReplaceWithLobbyScene();
    } else {
      services::Screen().EndDirector();
    }
  });
}

void CNetManage::SendLoginRequest() {
  IAgent* agent = IAgent::sharedAgent();
  plovex::MSG_LOBBY_LOGIN_REQUEST request;
  request.appId = agent->GetAppId();
  request.clientCategory = agent->GetClientCategory();
  request.partnerId = agent->GetClientPartner();
  request.buildVersion = agent->GetBuildVersion();
  request.configVersion = IDataStorage::shareDataStorage()->getConfigVersion();
  request.userSn = agent->GetUserSn();
  request.deviceId = agent->GetEquipmentId();
  request.expectedServerId = agent->GetExpectedSid();
  request.operatorAccount = agent->GetKZAccount();
  request.promoterId = agent->GetKZSpreaderId();
  request.provinceId = agent->GetKZProvinceId();
  request.regionId = agent->GetKZRegionId();
  Send(kLobbyService, request);
}

void CNetManage::OnLoginReply(plovex::MSG_LOBBY_LOGIN_REPLY* reply) {
  RemoveWaitingLayer();
  if (Refused(reply->result)) {
    loggedIn_ = false;
    dispatcher_.DispatchEvent(services::kEventLoginFailed, static_cast<long long>(reply->result.value()),
                              reinterpret_cast<long long>(reply->reason.c_str()));
    return;
  }
  loggedIn_ = true;
  loggedInUserId_ = static_cast<int>(reply->userId.value());
  Tavik::SingletonObjectT<RoomList>::instance().Reset(reply->rooms.get());

  IUser* user = IUser::shareLocalUser();
  user->setId(reply->userId.value());
  user->setBaseinfo(reply->baseInfo.get());
  user->setCoinCollection(reply->coins.get());
  user->setVipInfo(reply->vip.get());
  user->setSuccourInfo(reply->relief.get());
  const plovex::QVM_CHECKIN& checkin = reply->checkin.get();
  user->setSignInfo(static_cast<unsigned short>(checkin.totalDays.value()),
                    static_cast<unsigned short>(checkin.goldToday.value()),
                    static_cast<unsigned short>(checkin.goldTomorrow.value()), checkin.canSignToday.value());
  user->setTipFlags(reply->flags.get());
  const plovex::QVM_GAME_STATE& state = reply->gameState.get();
  user->setDomainId(state.domainId.value());
  user->setSceneId(state.sceneId.value());
  user->setTableId(state.tableId.value());
  user->setGameId(state.gameId.value());
  user->setSceneCategory(state.sceneCategory.value());

  IGlobalData::sharedGlobalData()->setServerTime(reply->serverTime.value());
  user->LocalUserOK();
  dispatcher_.DispatchEvent(services::kEventLoginSucceeded, 0, 0);
  ReportNameIfMismatched();
}

void CNetManage::ReportNameIfMismatched() {
  IUser* user = IUser::shareLocalUser();
  IAgent* agent = IAgent::sharedAgent();
  const std::string& name = user->getName();
  const bool sameHead = user->getFaceAddr() == agent->GetUserHead();
  if (sameHead && !IsDefaultName(name)) {
    return;
  }
  if (name == agent->GetUserName() && sameHead && agent->GetSex() == user->getSex()) {
    return;
  }
  plovex::MSG_ROLE_CHANGE_PROPERTY_REQUEST request;
  request.name = agent->GetUserName();
  request.headAddress = agent->GetUserHead();
  request.sex = agent->GetSex();
  Send(kRoleService, request);
}

void CNetManage::OnRoleDataNotify(plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& notice) {
  const auto userId = static_cast<int>(notice.userId.value());
  if (userId != 0 && userId != loggedInUserId_) {
    return;
  }
  IUser* user = IUser::shareLocalUser();
  // Decodes one value as its kind's record, stores it in the local user and raises the kind's event.
  const auto apply = [this, user]<class R>(const trivem::StringField& bytes, void (IUser::*store)(const R&),
                                           int event) {
    R record;
    if (DecodeRecord(bytes, record)) {
      (user->*store)(record);
      dispatcher_.DispatchEvent(event, 0, 0);
    }
  };
  for (const auto& [kind, bytes] : notice.dataByKind) {
    switch (kind) {
      case plovex::kRoleDataBaseInfo:
        apply(bytes, &IUser::setBaseinfo, services::kEventUserBaseInfoChanged);
        break;
      case plovex::kRoleDataCoins:
        apply(bytes, &IUser::setCoinCollection, services::kEventUserCoinsChanged);
        break;
      case plovex::kRoleDataVip:
        apply(bytes, &IUser::setVipInfo, services::kEventUserVipChanged);
        break;
      case plovex::kRoleDataFlags:
        apply(bytes, &IUser::setTipFlags, services::kEventUserTipFlagsChanged);
        break;
      default:
        break;
    }
  }
}

void CNetManage::OnLogoutReply(plovex::MSG_LOBBY_LOGOUT_REPLY& reply) {
  loggedIn_ = false;
  dispatcher_.DispatchEvent(services::kEventLoggedOut, static_cast<long long>(reply.result.value()), 0);
}

void CNetManage::OnSceneEnterReply(plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply) {
  if (Refused(reply.result)) {
    return;
  }
  IUser* user = IUser::shareLocalUser();
  user->setDomainId(reply.domainId.value());
  user->setSceneId(reply.sceneId.value());
  user->setSceneCategory(reply.profile->sceneCategory.value());
  user->setTableId(reply.tableId.value());
  user->setSceneTableBase(reply.profile->tableBase.value());
  user->setGameId(reply.profile->gameId.value());
}

void CNetManage::OnSceneLeaveReply(plovex::MSG_LOBBY_LEAVE_SCENE_REPLY& reply) {
  if (Refused(reply.result)) {
    return;
  }
  IUser* user = IUser::shareLocalUser();
  user->setDomainId(0);
  user->setSceneId(0);
  user->setTableId(0);
  user->setGameId(0);
}

void CNetManage::OnTableWelcome(plovex::MSG_TABLE_WELCOME_NOTIFY& notice) {
  IUser::shareLocalUser()->setTableId(notice.tableId.value());
}

void CNetManage::OnTableLeaveNotify(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& notice) {
  IUser* user = IUser::shareLocalUser();
  if (notice.userId.value() == user->getId()) {
    user->setTableId(0);
  }
}

void CNetManage::OnRoleCheckinDoReply(plovex::MSG_ROLE_CHECKIN_DO_REPLY& reply) {
  if (!Refused(reply.result)) {
    IUser::shareLocalUser()->setSignInfo(false);
  }
}

void CNetManage::OnRoleReliefReceiveReply(plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY& reply) {
  if (!Refused(reply.result)) {
    IUser::shareLocalUser()->setSuccourLeftCount(static_cast<unsigned char>(reply.receiptsLeft.value()));
  }
}

void CNetManage::OnRoleTaskDetailReply(plovex::MSG_ROLE_TASK_DETAIL_REPLY& reply) {
  IUser::shareLocalUser()->setTaskInfo(reply.tasks.get());
}

void CNetManage::OnRoleTaskProgressReply(plovex::MSG_ROLE_TASK_PROGRESS_REPLY& reply) {
  if (!Refused(reply.result)) {
    IUser::shareLocalUser()->updateOneTask(reply.task->id.value(), reply.task.get());
  }
}

void CNetManage::OnRoleTaskFinishReply(plovex::MSG_ROLE_TASK_FINISH_REPLY& reply) {
  if (!Refused(reply.result)) {
    IUser::shareLocalUser()->updateOneTask(reply.taskId.value(), reply.task.get());
  }
}
