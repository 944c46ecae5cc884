// One event the session layer queues for the main thread: a connection change or a received message.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "session/proc_path.h"

namespace netmsg {

enum class SessionEventType : std::uint8_t {
  kNone = 0,
  kConnectFailed = 1,
  kConnected = 2,
  kDisconnected = 3,
  kMessage = 4,
};

// Owns its body. Moved, never copied: the source of a move is left an empty event.
struct SessionEventBuffer {
  SessionEventType type = SessionEventType::kNone;
  PROCPATH path;           // where a message came from; zero for connection events
  std::vector<char> data;  // a message's body; empty for connection events

  SessionEventBuffer() = default;
  SessionEventBuffer(SessionEventType eventType, const PROCPATH& from, std::vector<char> body)
      : type(eventType), path(from), data(std::move(body)) {}
  SessionEventBuffer(SessionEventBuffer&& other) noexcept
      : type(std::exchange(other.type, SessionEventType::kNone)),
        path(std::exchange(other.path, {})),
        data(std::exchange(other.data, {})) {}
  SessionEventBuffer& operator=(SessionEventBuffer&& other) noexcept {
    type = std::exchange(other.type, SessionEventType::kNone);
    path = std::exchange(other.path, {});
    data = std::exchange(other.data, {});
    return *this;
  }
  SessionEventBuffer(const SessionEventBuffer&) = delete;
  SessionEventBuffer& operator=(const SessionEventBuffer&) = delete;

  int size() const { return static_cast<int>(data.size()); }

  // Frees the body and leaves an empty event.
  void Clear() { *this = SessionEventBuffer(); }
};

}  // namespace netmsg
