// The network manager: runs the link through the session manager, logs in, reconnects, and dispatches the queued
// session events once a frame, keeping the local user in step with the messages it handles itself.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "protocol/lobby.h"
#include "protocol/role.h"
#include "protocol/table.h"
#include "services/net_manage_interface.h"
#include "services/screen.h"
#include "services/server_list.h"
#include "session/session_manager_interface.h"

class CNetManage final : public INetManage {
 public:
  static constexpr int kLobbyService = 1003;
  static constexpr int kRoleService = 1013;

  explicit CNetManage(std::string_view linkKey);
  ~CNetManage();
  CNetManage(const CNetManage&) = delete;
  CNetManage& operator=(const CNetManage&) = delete;

  // Starts the session manager's worker and registers the manager's own listeners.
  void Init();

  void CreateWaitingLayer(const std::string& text) override;
  void RemoveWaitingLayer() override;
  int AddListener(int id, const Listener& fn, Tavik::EventDispatcher::WeakHost* host, int priority) override;
  void RemoveListener(int listenerId) override;
  std::size_t ListenerCount() const override { return dispatcher_.ListenerCount(); }
  std::size_t LiveListenerCount() const override { return dispatcher_.LiveListenerCount(); }
  void DispatchReceived(const netmsg::PROCPATH& from, std::string_view body) override;
  int Start() override;
  void Stop() override;
  void Pause() override { dispatching_ = false; }
  void Resume() override { dispatching_ = true; }
  int Send(const netmsg::PROCPATH& path, const void* body, int length) override;
  int Send(const netmsg::PROCPATH& path, const trivem::Message& record) override;
  int Send(int service, const void* body, int length) override;
  int Send(int service, const trivem::Message& record) override;
  int Send(int x, int y, int z, const void* body, int length) override;
  int Send(int x, int y, int z, const trivem::Message& record) override;
  int SendToLobby(const void* body, int length) override;
  int SendToLobby(const trivem::Message& record) override;
  int SendToScene(const void* body, int length) override;
  int SendToScene(const trivem::Message& record) override;
  int SendToTable(const void* body, int length) override;
  int SendToTable(const trivem::Message& record) override;
  int Connect(unsigned int, unsigned short) override { return 0; }
  int Connect(const char*, unsigned short) override { return 0; }
  int SendData(unsigned short, unsigned short) override { return 0; }
  int SendData(unsigned short, unsigned short, const void*, unsigned short) override { return 0; }
  int RecData(unsigned short&, unsigned short&, char*, unsigned short&) override { return 0; }
  int CloseSocket(bool) override { return 0; }
  bool IsLogined() override { return loggedIn_; }
  bool IsWorking() override { return working_; }
  void DealNetMsg() override;
  void DispatchUserCoinChangedEvent() override;

  void OnConnected(int, int, long long, long long);
  void OnDisconnected(int, int, long long, long long);
  void OnLoginFailed(int, int, long long a, long long b);
  void OnLogout(int, int, long long a, long long);
  void SendLoginRequest();
  void OnLoginReply(plovex::MSG_LOBBY_LOGIN_REPLY* reply);
  void ReportNameIfMismatched();

 private:
  void DispatchEvent(netmsg::SessionEventBuffer& event);
  void DispatchReceivedMessage(netmsg::SessionEventBuffer& event);
  // Stores a record in the local user and raises its event.
  void OnRoleDataNotify(plovex::MSG_LOBBY_ROLE_DATA_NOTIFY& notice);
  void OnLogoutReply(plovex::MSG_LOBBY_LOGOUT_REPLY& reply);
  void OnSceneEnterReply(plovex::MSG_LOBBY_ENTER_SCENE_REPLY& reply);
  void OnSceneLeaveReply(plovex::MSG_LOBBY_LEAVE_SCENE_REPLY& reply);
  void OnTableWelcome(plovex::MSG_TABLE_WELCOME_NOTIFY& notice);
  void OnTableLeaveNotify(plovex::MSG_TABLE_PLAYER_LEAVE_NOTIFY& notice);
  void OnRoleCheckinDoReply(plovex::MSG_ROLE_CHECKIN_DO_REPLY& reply);
  void OnRoleReliefReceiveReply(plovex::MSG_ROLE_RELIEF_RECEIVE_REPLY& reply);
  void OnRoleTaskDetailReply(plovex::MSG_ROLE_TASK_DETAIL_REPLY& reply);
  void OnRoleTaskProgressReply(plovex::MSG_ROLE_TASK_PROGRESS_REPLY& reply);
  void OnRoleTaskFinishReply(plovex::MSG_ROLE_TASK_FINISH_REPLY& reply);

  Tavik::EventDispatcher dispatcher_;
  ServerList servers_;
  netmsg::ISessionManager* session_ = nullptr;
  // Made with a link key: without one every byte would leave unenciphered, so Start refuses.
  bool keyed_ = false;
  bool working_ = false;
  bool loggedIn_ = false;
  bool autoReconnect_ = true;
  int loggedInUserId_ = 0;
  // Owned by the scene it was added to; expires when the layer leaves that scene.
  std::weak_ptr<services::IWaitingLayer> waitingLayer_;
  bool dispatching_ = false;
};
