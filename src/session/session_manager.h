// The session manager: the address list, start and stop, the outgoing and incoming queues, the keep-alive echo
// and the link quality, over one socket thread.
#pragma once

#include <atomic>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "session/address_resolver.h"
#include "session/session_manager_interface.h"
#include "session/socket_buffer.h"
#include "session/socket_thread.h"
#include "util/rc4.h"

namespace netmsg {

class SessionItem;

class SessionManager final : public ISessionManager {
 public:
  // The echo: body 10320002 and the client's clock out, 10320003 and the same value back, on kEchoPath.
  static constexpr std::uint32_t kEchoRequest = 10320002;
  static constexpr std::uint32_t kEchoReply = 10320003;
  static constexpr int kEchoBytes = 12;
  static constexpr PROCPATH kEchoPath{0, 0, 1032};
  static constexpr long long kEchoIntervalMs = 10000;
  // Once a connection has delivered a message, this long without another counts as a lost link.
  static constexpr long long kSilenceLimitMs = 20000;

  // key: the link key (see ISessionManager_CreateObject). resolver: how host names become addresses.
  explicit SessionManager(std::string_view key, AddressResolver resolver = ResolveStreamAddresses);
  ~SessionManager();
  SessionManager(const SessionManager&) = delete;
  SessionManager& operator=(const SessionManager&) = delete;

  void Release() override;
  int Init() override;
  void Clear() override;
  int Start() override;
  int Stop() override;
  int GetState() override { return state_.load(); }
  int GetDelayLevel() override;
  int Send(const PROCPATH& path, const void* body, int length) override;
  bool Receive(SessionEventBuffer& out) override;
  void Addr_Reset() override;
  bool Addr_IsEmpty() override;
  void Addr_Append(const char* host, unsigned short port) override;

  // The last round trip in milliseconds; -1 when nothing was received for 20 s.
  int GetDelayMS();

  // Sizes an empty buffer for a body of length bytes behind the room a frame needs, writes the path into its first
  // 12 bytes and returns where the body goes; null for a negative length.
  static char* PrepareSendBuffer(SocketBuffer& buffer, const PROCPATH& path, int length);
  // The same, copying the body in.
  static char* PrepareSendBuffer(SocketBuffer& buffer, const PROCPATH& path, const void* body, int length);

  // For the session items, on the worker.
  SocketThread& socketThread() { return socketThread_; }
  const Tavik::EncryptRC4State& linkKey() const { return key_; }
  void OnSessionConnected(SessionItem* item, int error);
  void OnSessionDisconnected(SessionItem* item, int error);
  void OnSessionReceived(SessionItem* item, const PROCPATH& path, void* body, int length);

 private:
  // Worker callbacks. start is the number of the Start that queued it.
  void OnAsyncStart(int start);
  void OnAsyncSend(int);
  void OnPoll(int);
  void OnAsyncReap(int);

  // The caller holds mutex_ in all of these.
  void DropSessionsLocked();
  void DiscardLocked(std::unique_ptr<SessionItem> item);
  void SwitchToDisconnectedLocked();
  void QueueEventLocked(SessionEventType type, const PROCPATH& path = {}, std::vector<char> body = {});
  void ClearEventsLocked();

  std::atomic<int> state_{kSessionIdle};
  std::mutex mutex_;
  SocketThread socketThread_;
  std::map<SessionItem*, std::unique_ptr<SessionItem>> pending_;
  std::unique_ptr<SessionItem> live_;
  // Sessions let go of by the main thread; only the worker may destroy them, since it may be inside one.
  std::vector<std::unique_ptr<SessionItem>> retired_;
  ADDR_INFO remembered_;
  std::vector<std::pair<std::string, unsigned short>> addresses_;
  std::list<SessionEventBuffer> events_;
  std::atomic<std::size_t> eventCount_{0};
  std::list<SocketBuffer> outgoing_;
  long long lastReceive_ = 0;
  long long lastEcho_ = 0;
  int delay_ = -1;
  // Counts the starts, so that a resolution outrun by Stop and a newer Start is dropped.
  int startSerial_ = 0;
  Tavik::EncryptRC4State key_;
  AddressResolver resolver_;
};

}  // namespace netmsg
