// One non-blocking TCP socket of the socket thread, with its receive buffer and its queue of unsent bytes.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>

#include "session/addr_info.h"
#include "session/socket_buffer.h"
#include "session/socket_handle.h"

namespace netmsg {

class ISocketEvent;
class SocketThread;

// Everything but creation and the delete flag happens on the socket thread's worker.
class SocketItem {
 public:
  enum class State : std::uint8_t { kIdle = 0, kConnecting = 1, kConnected = 2, kClosed = 3 };

  SocketItem(SocketThread& thread, ISocketEvent* sink) : thread_(thread), sink_(sink) {}

  // Opens a non-blocking stream socket for the address and starts connecting: 0 when under way (the worker is
  // woken to watch it), else the negated errno, and the socket stays idle. A descriptor the worker could not watch
  // fails with -EMFILE.
  int Connect(const ADDR_INFO& address);
  // Takes over a frame: written at once when nothing waits, else queued behind what does. A hard error on the
  // direct write drops the frame quietly; the failure shows at the socket's next readiness.
  void Send(SocketBuffer&& buffer);

  // The worker's notification that select found the socket readable (true) or writable (false).
  void OnSelected(bool readable);
  // For a connecting socket, picks up the connect's outcome; selected says select reported the socket.
  void CheckConnectState(bool selected);
  // A read or write failure, or the peer closing, on a connected socket.
  void OnError(int error);
  // Called just before the worker destroys a socket flagged for deletion.
  void OnDelete() {}

  // The sink is told nothing more once detached (null).
  void SetSink(ISocketEvent* sink) { sink_ = sink; }

  State state() const { return state_; }
  int fd() const { return handle_.fd(); }
  bool HasQueuedData() const { return !sendQueue_.empty(); }
  int receiveCapacity() const { return receive_.size(); }

  bool deleting() const { return delete_.load(std::memory_order_acquire); }
  void MarkDeleted() { delete_.store(true, std::memory_order_release); }

 private:
  void TryRecv();
  void TrySend();
  int TrySend(SocketBuffer& buffer);

  SocketThread& thread_;
  ISocketEvent* sink_;
  SocketHandle handle_;
  std::list<SocketBuffer> sendQueue_;
  // size() is the capacity, pos the number of valid bytes.
  SocketBuffer receive_;
  State state_ = State::kIdle;
  std::atomic<bool> delete_{false};
};

}  // namespace netmsg
