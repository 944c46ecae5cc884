/*
 * Runs one worker that waits in select on the wake socket and the live sockets, then handles
 * socket readiness, queued callbacks and polls, in that order. The mutex guards the lists, and is
 * released while sockets, callbacks and polls run. Sockets are flagged for deletion from outside
 * but destroyed by the worker, or by Clear once the worker has ended. Init and Clear join the
 * worker, so they must not run on it.
 */
#include "session/socket_thread.h"

#include <sys/select.h>

#include <algorithm>
#include <vector>

namespace netmsg {

int SocketThread::Init() {
  Clear();
  std::lock_guard lock(mutex_);
  // The wake pair must exist before the thread starts, since WorkFunc reads its descriptor at
  // once.
  if (const int error = wake_.Init(); error < 0) {
    wake_.Clear();
    return error;
  }
  runState_ = kRunning;
  worker_ = std::thread(&SocketThread::WorkFunc, this);
  return 0;
}

void SocketThread::StopWorker() {
  if (runState_.load() != kRunning) {
    return;
  }
  // Set before the wake, so that the woken worker sees it and leaves its loop.
  runState_ = kStopping;
  Async();
  if (worker_.joinable()) {
    worker_.join();
  }
  workerId_ = std::thread::id();
}

void SocketThread::Clear() {
  if (runState_.load() == kStopped) {
    return;
  }
  // Joined before the lock is taken: the worker needs the mutex to finish its pass, and holding it
  // here could block both.
  StopWorker();
  std::lock_guard lock(mutex_);
  sockets_.clear();
  wake_.Clear();
  callbacks_.clear();
  polls_.clear();
  runState_ = kStopped;
}

SocketItem* SocketThread::CreateSocket(ISocketEvent* sink) {
  std::lock_guard lock(mutex_);
  sockets_.push_back(std::make_unique<SocketItem>(*this, sink));
  return sockets_.back().get();
}

void SocketThread::DeleteSocket(SocketItem* socket) {
  if (socket == nullptr) {
    return;
  }
  socket->MarkDeleted();
  Async();
}

void SocketThread::QueueCallback(Callback callback) {
  std::lock_guard lock(mutex_);
  callbacks_.push_back(std::move(callback));
  Async();
}

void SocketThread::AppendPoll(Callback callback) {
  std::lock_guard lock(mutex_);
  polls_.push_back(std::move(callback));
}

void SocketThread::Async() {
  // The worker rebuilds its sets before it next waits, so it needs no wake from itself.
  if (IsWorkerThread()) {
    return;
  }
  std::lock_guard lock(mutex_);
  if (runState_.load() != kStopped) {
    wake_.Push();
  }
}

void SocketThread::WorkFunc() {
  workerId_ = std::this_thread::get_id();
  const int wakeFd = wake_.reader();
  struct Watched {
    SocketItem* socket;
    int fd;
  };
  std::vector<Watched> watched;
  while (runState_.load() == kRunning) {
    fd_set readable;
    fd_set writable;
    FD_ZERO(&readable);
    FD_ZERO(&writable);
    FD_SET(wakeFd, &readable);
    int highest = wakeFd;
    watched.clear();
    std::list<std::unique_ptr<SocketItem>> doomed;
    {
      std::lock_guard lock(mutex_);
      for (auto it = sockets_.begin(); it != sockets_.end();) {
        SocketItem* socket = it->get();
        if (socket->deleting()) {
          // Moved out under the lock, destroyed after it is released. Entries in watched stay
          // valid for the whole pass, because sockets are removed only here while the worker runs.
          doomed.splice(doomed.end(), sockets_, it++);
          continue;
        }
        ++it;
        const auto state = socket->state();
        const bool live = state == SocketItem::State::kConnecting || state == SocketItem::State::kConnected;
        if (!live || static_cast<int>(watched.size()) >= kMaxWatched) {
          continue;
        }
        const int fd = socket->fd();
        FD_SET(fd, &readable);
        if (state == SocketItem::State::kConnecting || socket->HasQueuedData()) {
          FD_SET(fd, &writable);
        }
        highest = std::max(highest, fd);
        watched.push_back({socket, fd});
      }
    }
    for (auto& socket : doomed) {
      socket->OnDelete();
    }
    doomed.clear();

    timeval timeout{kWaitSeconds, 0};
    const int ready = ::select(highest + 1, &readable, &writable, nullptr, &timeout);
    if (runState_.load() != kRunning) {
      break;
    }
    if (ready > 0 && FD_ISSET(wakeFd, &readable)) {
      wake_.Pump();
    }
    for (const Watched& entry : watched) {
      SocketItem* socket = entry.socket;
      // An earlier handler in this pass may have flagged this socket.
      if (socket->deleting()) {
        continue;
      }
      if (ready > 0) {
        if (FD_ISSET(entry.fd, &readable)) {
          socket->OnSelected(true);
        }
        if (!socket->deleting() && FD_ISSET(entry.fd, &writable)) {
          socket->OnSelected(false);
        }
      }
      if (!socket->deleting() && socket->state() == SocketItem::State::kConnecting) {
        socket->CheckConnectState(false);
      }
    }
    RunCallbacks();
    RunPolls();
  }
}

void SocketThread::RunCallbacks() {
  for (;;) {
    Callback callback;
    {
      std::lock_guard lock(mutex_);
      if (callbacks_.empty()) {
        return;
      }
      // Taken out before the call, so a callback can queue another, which this same loop then
      // runs.
      callback = std::move(callbacks_.front());
      callbacks_.pop_front();
    }
    callback();
  }
}

void SocketThread::RunPolls() {
  std::list<Callback> polls;
  {
    std::lock_guard lock(mutex_);
    // Iterating over a copy lets a poll append polls; those first run on the next pass.
    polls = polls_;
  }
  for (const Callback& poll : polls) {
    poll();
  }
}

}  // namespace netmsg
