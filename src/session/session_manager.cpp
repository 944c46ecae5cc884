#include "session/session_manager.h"

#include <cstring>
#include <set>

#include "session/frame_layout.h"
#include "session/session_item.h"
#include "util/clock.h"

namespace netmsg {

ISessionManager* ISessionManager_CreateObject(std::string_view key) {
  return new SessionManager(key);
}

SessionManager::SessionManager(std::string_view key, AddressResolver resolver) : resolver_(std::move(resolver)) {
  key_.SetKey(key.data(), static_cast<int>(key.size()));
}

SessionManager::~SessionManager() {
  Clear();
}

void SessionManager::Release() {
  delete this;
}

int SessionManager::Init() {
  Clear();
  std::lock_guard lock(mutex_);
  if (const int error = socketThread_.Init(); error < 0) {
    return error;
  }
  socketThread_.AppendPoll([this] { OnPoll(0); });
  state_ = kSessionReady;
  return 0;
}

void SessionManager::Clear() {
  if (state_.load() == kSessionIdle) {
    return;
  }
  {
    std::lock_guard lock(mutex_);
    ++startSerial_;
    DropSessionsLocked();
  }
  socketThread_.StopWorker();
  // With the worker gone nothing can be inside a session, and the sockets still exist for them to let go of.
  std::vector<std::unique_ptr<SessionItem>> doomed;
  {
    std::lock_guard lock(mutex_);
    DropSessionsLocked();
    doomed.swap(retired_);
  }
  doomed.clear();
  socketThread_.Clear();
  std::lock_guard lock(mutex_);
  addresses_.clear();
  ClearEventsLocked();
  outgoing_.clear();
  state_ = kSessionIdle;
}

int SessionManager::Start() {
  Stop();
  std::lock_guard lock(mutex_);
  if (state_.load() != kSessionReady) {
    return -1;
  }
  state_ = kSessionResolving;
  outgoing_.clear();
  ClearEventsLocked();
  const int start = ++startSerial_;
  socketThread_.QueueCallback([this, start] { OnAsyncStart(start); });
  lastReceive_ = 0;
  return 0;
}

int SessionManager::Stop() {
  std::lock_guard lock(mutex_);
  if (state_.load() == kSessionIdle) {
    return -1;
  }
  DropSessionsLocked();
  outgoing_.clear();
  state_ = kSessionReady;
  return 0;
}

int SessionManager::GetDelayLevel() {
  std::lock_guard lock(mutex_);
  if (Tavik::time_milliseconds() - lastReceive_ > kSilenceLimitMs || delay_ < 0) {
    return 0;
  }
  static constexpr std::pair<int, int> kLevels[] = {{300, 5}, {600, 4}, {1000, 3}, {1500, 2}, {2000, 1}};
  for (const auto& [below, level] : kLevels) {
    if (delay_ < below) {
      return level;
    }
  }
  return 0;
}

int SessionManager::GetDelayMS() {
  std::lock_guard lock(mutex_);
  if (Tavik::time_milliseconds() - lastReceive_ > kSilenceLimitMs) {
    return -1;
  }
  return delay_;
}

int SessionManager::Send(const PROCPATH& path, const void* body, int length) {
  if (state_.load() != kSessionConnected) {
    return -1;
  }
  // The path may have to travel with the body, so the limit counts it: the length never spills out of the header.
  if (length < 0 || length > kMaxSendBody || (length > 0 && body == nullptr)) {
    return -1;
  }
  SocketBuffer buffer;
  PrepareSendBuffer(buffer, path, body, length);
  std::lock_guard lock(mutex_);
  outgoing_.push_back(std::move(buffer));
  socketThread_.QueueCallback([this] { OnAsyncSend(0); });
  return 0;
}

bool SessionManager::Receive(SessionEventBuffer& out) {
  if (eventCount_.load() == 0) {
    return false;
  }
  std::lock_guard lock(mutex_);
  if (events_.empty()) {
    return false;
  }
  out = std::move(events_.front());
  events_.pop_front();
  eventCount_ = events_.size();
  return true;
}

void SessionManager::Addr_Reset() {
  std::lock_guard lock(mutex_);
  addresses_.clear();
  remembered_ = ADDR_INFO();
}

bool SessionManager::Addr_IsEmpty() {
  std::lock_guard lock(mutex_);
  return addresses_.empty() && remembered_.family == 0;
}

void SessionManager::Addr_Append(const char* host, unsigned short port) {
  if (host == nullptr) {
    return;
  }
  std::lock_guard lock(mutex_);
  addresses_.emplace_back(host, port);
}

char* SessionManager::PrepareSendBuffer(SocketBuffer& buffer, const PROCPATH& path, int length) {
  if (length < 0) {
    return nullptr;
  }
  buffer.data.assign(static_cast<std::size_t>(length) + kFrameReserve, 0);
  buffer.pos = 0;
  WriteProcPath(buffer.data.data(), path);
  return buffer.data.data() + kFrameReserve;
}

char* SessionManager::PrepareSendBuffer(SocketBuffer& buffer, const PROCPATH& path, const void* body, int length) {
  char* at = PrepareSendBuffer(buffer, path, length);
  if (at != nullptr && length > 0) {
    std::memcpy(at, body, static_cast<std::size_t>(length));
  }
  return at;
}

void SessionManager::OnAsyncStart(int start) {
  std::set<ADDR_INFO> targets;
  std::vector<std::pair<std::string, unsigned short>> hosts;
  {
    std::lock_guard lock(mutex_);
    if (state_.load() != kSessionResolving || start != startSerial_) {
      return;
    }
    if (remembered_.family != 0) {
      targets.insert(remembered_);
    } else {
      hosts = addresses_;
    }
  }
  // Resolution is the one slow step; it holds no lock.
  if (targets.empty()) {
    for (const auto& [host, port] : hosts) {
      if (port == 0 || port == 65535) {
        continue;
      }
      for (const ADDR_INFO& address : resolver_(host, port)) {
        targets.insert(address);
      }
    }
  }
  std::lock_guard lock(mutex_);
  // A Stop in between cancels this start, and so does a newer Start.
  if (state_.load() != kSessionResolving || start != startSerial_) {
    return;
  }
  state_ = kSessionConnecting;
  for (const ADDR_INFO& address : targets) {
    auto item = std::make_unique<SessionItem>(*this, address);
    if (item->connecting()) {
      SessionItem* key = item.get();
      pending_.emplace(key, std::move(item));
    }
  }
  if (pending_.empty()) {
    state_ = kSessionDisconnected;
    QueueEventLocked(SessionEventType::kConnectFailed);
  }
}

void SessionManager::OnAsyncSend(int) {
  std::lock_guard lock(mutex_);
  if (state_.load() != kSessionConnected || live_ == nullptr) {
    return;
  }
  for (SocketBuffer& buffer : outgoing_) {
    live_->Send(std::move(buffer));
  }
  outgoing_.clear();
}

void SessionManager::OnPoll(int) {
  std::lock_guard lock(mutex_);
  if (state_.load() != kSessionConnected || live_ == nullptr) {
    return;
  }
  const long long now = Tavik::time_milliseconds();
  if (lastReceive_ > 0 && now - lastReceive_ >= kSilenceLimitMs) {
    SwitchToDisconnectedLocked();
    return;
  }
  if (now - lastEcho_ >= kEchoIntervalMs) {
    lastEcho_ = now;
    char echo[kEchoBytes];
    StoreLE32(echo, kEchoRequest);
    StoreLE64(echo + 4, static_cast<std::uint64_t>(now));
    SocketBuffer buffer;
    PrepareSendBuffer(buffer, kEchoPath, echo, kEchoBytes);
    live_->Send(std::move(buffer));
  }
}

void SessionManager::OnAsyncReap(int) {
  std::vector<std::unique_ptr<SessionItem>> doomed;
  {
    std::lock_guard lock(mutex_);
    doomed.swap(retired_);
  }
}

void SessionManager::OnSessionConnected(SessionItem* item, int error) {
  std::lock_guard lock(mutex_);
  if (state_.load() != kSessionConnecting) {
    return;
  }
  auto found = pending_.find(item);
  if (found == pending_.end()) {
    return;
  }
  std::unique_ptr<SessionItem> owned = std::move(found->second);
  pending_.erase(found);
  if (error != 0) {
    DiscardLocked(std::move(owned));
    if (pending_.empty()) {
      state_ = kSessionDisconnected;
      QueueEventLocked(SessionEventType::kConnectFailed);
    }
    return;
  }
  DiscardLocked(std::move(live_));
  for (auto& [key, other] : pending_) {
    DiscardLocked(std::move(other));
  }
  pending_.clear();
  live_ = std::move(owned);
  remembered_ = live_->address();
  state_ = kSessionConnected;
  QueueEventLocked(SessionEventType::kConnected);
}

void SessionManager::OnSessionDisconnected(SessionItem* item, int error) {
  std::lock_guard lock(mutex_);
  if (item == nullptr || item != live_.get()) {
    return;
  }
  SwitchToDisconnectedLocked();
}

void SessionManager::OnSessionReceived(SessionItem* item, const PROCPATH& path, void* body, int length) {
  std::lock_guard lock(mutex_);
  if (item == nullptr || item != live_.get() || length < 4) {
    return;
  }
  const long long now = Tavik::time_milliseconds();
  lastReceive_ = now;
  if (length == kEchoBytes && LoadLE32(body) == kEchoReply) {
    const auto sent = LoadLE32(static_cast<const char*>(body) + 4);
    delay_ = static_cast<int>(static_cast<std::uint32_t>(now) - sent);
    return;
  }
  const char* bytes = static_cast<const char*>(body);
  QueueEventLocked(SessionEventType::kMessage, path, std::vector<char>(bytes, bytes + length));
}

void SessionManager::DropSessionsLocked() {
  DiscardLocked(std::move(live_));
  for (auto& [key, item] : pending_) {
    DiscardLocked(std::move(item));
  }
  pending_.clear();
}

void SessionManager::DiscardLocked(std::unique_ptr<SessionItem> item) {
  if (item == nullptr) {
    return;
  }
  if (socketThread_.IsWorkerThread()) {
    item.reset();
    return;
  }
  const bool first = retired_.empty();
  retired_.push_back(std::move(item));
  if (first && socketThread_.running()) {
    socketThread_.QueueCallback([this] { OnAsyncReap(0); });
  }
}

void SessionManager::SwitchToDisconnectedLocked() {
  DropSessionsLocked();
  state_ = kSessionDisconnected;
  QueueEventLocked(SessionEventType::kDisconnected);
}

void SessionManager::QueueEventLocked(SessionEventType type, const PROCPATH& path, std::vector<char> body) {
  events_.emplace_back(type, path, std::move(body));
  eventCount_ = events_.size();
}

void SessionManager::ClearEventsLocked() {
  events_.clear();
  eventCount_ = 0;
}

}  // namespace netmsg
