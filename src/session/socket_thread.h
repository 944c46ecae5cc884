// The session layer's worker: one thread that owns every socket and runs a select loop over them, plus callbacks
// queued by other threads.
#pragma once

#include <atomic>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "session/socket_guard.h"
#include "session/socket_item.h"

namespace netmsg {

class SocketThread {
 public:
  using Callback = std::function<void()>;

  // Sockets watched in one pass of the loop; the others wait for a later pass.
  static constexpr int kMaxWatched = 39;
  // The loop waits at most this long for a socket or a wake byte.
  static constexpr int kWaitSeconds = 5;

  SocketThread() = default;
  ~SocketThread() { Clear(); }
  SocketThread(const SocketThread&) = delete;
  SocketThread& operator=(const SocketThread&) = delete;

  // Sets up the wake connection and starts the worker; 0, or the wake connection's negative error (no worker then).
  int Init();
  // Stops the worker, then destroys every socket and forgets every callback. Nothing on a stopped thread.
  void Clear();
  // Stops and joins the worker but keeps the sockets, so that their owners can let go of them before Clear.
  void StopWorker();

  // A new idle socket reporting to the sink; it stays valid until DeleteSocket and the worker's next pass.
  SocketItem* CreateSocket(ISocketEvent* sink);
  // Flags the socket and wakes the worker, which destroys it at the start of its next pass.
  void DeleteSocket(SocketItem* socket);
  // Runs the callback once on the worker, in the order queued; wakes the worker.
  void QueueCallback(Callback callback);
  // Runs the callback on the worker in every pass of the loop, in the order appended.
  void AppendPoll(Callback callback);
  // Makes a waiting worker run a pass now. Nothing on the worker itself: it reads its lists again before waiting.
  void Async();

  bool IsWorkerThread() const { return workerId_.load() == std::this_thread::get_id(); }
  bool running() const { return runState_.load() == kRunning; }

 private:
  enum RunState : int { kStopped = 0, kRunning = 1, kStopping = 2 };

  void WorkFunc();
  void RunCallbacks();
  void RunPolls();

  std::atomic<int> runState_{kStopped};
  // Guards the three lists and the wake connection.
  std::recursive_mutex mutex_;
  std::thread worker_;
  std::atomic<std::thread::id> workerId_{};
  SocketGuard wake_;
  std::list<std::unique_ptr<SocketItem>> sockets_;
  std::list<Callback> callbacks_;
  std::list<Callback> polls_;
};

}  // namespace netmsg
