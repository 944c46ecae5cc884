/*
 * Drives one non-blocking socket from connecting to closed, on the readiness that select reports.
 * Connect starts the attempt, and OnSelected settles its outcome before it reads or writes.
 * Received bytes gather in one buffer that the sink consumes from the front; unsent frames wait in
 * a queue that drains when the socket is writable. The state changes before the sink is told, so a
 * sink that looks at the socket sees the new state.
 */
#include "session/socket_item.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/select.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include "session/socket_event.h"
#include "session/socket_thread.h"

namespace netmsg {

int SocketItem::Connect(const ADDR_INFO& address) {
  handle_.Clear();
  SocketHandle handle(::socket(address.family, SOCK_STREAM | SOCK_CLOEXEC, address.protocol));
  if (!handle.valid()) {
    return SocketHandle::LastError();
  }
  // select can only watch descriptors below FD_SETSIZE; a larger one would be written past the end of the set.
  if (handle.fd() >= FD_SETSIZE) {
    return -EMFILE;
  }
  if (const int error = handle.EnableNonblock(); error < 0) {
    return error;
  }
  if (::connect(handle.fd(), address.socketAddress(), static_cast<socklen_t>(address.length)) < 0) {
    const int error = SocketHandle::LastError();
    if (!SocketHandle::IsPendingError(error)) {
      return error;
    }
  }
  handle_ = std::move(handle);
  state_ = State::kConnecting;
  // A select already waiting does not include this socket, so the worker is woken to build its
  // sets again.
  thread_.Async();
  return 0;
}

void SocketItem::Send(SocketBuffer&& buffer) {
  // Writing directly while older frames wait would put bytes out of order on the stream.
  if (!sendQueue_.empty()) {
    sendQueue_.push_back(std::move(buffer));
    return;
  }
  const int result = TrySend(buffer);
  if (result < 0 && SocketHandle::IsPendingError(result)) {
    // buffer.pos keeps the progress: a 1000-byte frame that stopped after 600 resumes at byte 600.
    sendQueue_.push_back(std::move(buffer));
  }
}

void SocketItem::OnSelected(bool readable) {
  if (state_ == State::kConnecting) {
    CheckConnectState(true);
    if (state_ != State::kConnected) {
      return;
    }
  }
  if (readable) {
    TryRecv();
  } else {
    TrySend();
  }
}

void SocketItem::CheckConnectState(bool selected) {
  if (state_ != State::kConnecting) {
    return;
  }
  int pending = 0;
  socklen_t size = sizeof(pending);
  int error = 0;
  // A finished connect leaves its result in SO_ERROR: 0 for success, or an errno such as 111,
  // reported to the sink as -111.
  if (::getsockopt(handle_.fd(), SOL_SOCKET, SO_ERROR, &pending, &size) < 0) {
    error = SocketHandle::LastError();
  } else if (pending != 0) {
    error = pending > 0 ? -pending : pending;
  }
  if (error != 0) {
    state_ = State::kClosed;
    if (sink_ != nullptr) {
      sink_->OnConnected(this, error);
    }
    return;
  }
  // Without select's report, no error may just mean that the attempt is still running, so only a
  // failure counts here.
  if (!selected) {
    return;
  }
  const int on = 1;
  ::setsockopt(handle_.fd(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
  state_ = State::kConnected;
  if (sink_ != nullptr) {
    sink_->OnConnected(this, 0);
  }
}

void SocketItem::OnError(int error) {
  // The first failure moves the state to closed, so the sink hears of a closure once.
  if (state_ != State::kConnected) {
    return;
  }
  state_ = State::kClosed;
  if (sink_ != nullptr) {
    sink_->OnClosed(this, error);
  }
}

void SocketItem::TryRecv() {
  for (;;) {
    // Grows only when kept bytes fill the buffer: 0, 1024, 2048, 4096 and so on. recv therefore
    // has room, and a result of 0 means that the peer closed.
    if (receive_.pos >= receive_.size()) {
      const int capacity = receive_.size();
      receive_.data.resize(static_cast<std::size_t>(capacity < 1024 ? capacity + 1024 : capacity * 2));
    }
    const ssize_t got = ::recv(handle_.fd(), receive_.data.data() + receive_.pos,
                               static_cast<std::size_t>(receive_.size() - receive_.pos), MSG_DONTWAIT);
    if (got > 0) {
      receive_.pos += static_cast<int>(got);
      const int valid = receive_.pos;
      const int keep = sink_ != nullptr ? sink_->OnReceived(this, receive_.data.data(), valid) : 0;
      if (keep <= 0) {
        receive_.pos = 0;
      } else if (keep < valid) {
        // With 100 valid bytes and 30 to keep, bytes 70 to 99 move to the front and the next recv
        // appends at 30. The ranges can overlap, hence memmove.
        std::memmove(receive_.data.data(), receive_.data.data() + (valid - keep), static_cast<std::size_t>(keep));
        receive_.pos = keep;
      }
      // The owner may have let the socket go while it handled the bytes.
      if (deleting()) {
        return;
      }
      continue;
    }
    if (got == 0) {
      OnError(-ECONNRESET);
      return;
    }
    const int error = SocketHandle::LastError();
    if (!SocketHandle::IsPendingError(error)) {
      OnError(error);
    }
    return;
  }
}

void SocketItem::TrySend() {
  while (!sendQueue_.empty()) {
    SocketBuffer buffer = std::move(sendQueue_.front());
    sendQueue_.pop_front();
    const int result = TrySend(buffer);
    if (result == 0) {
      continue;
    }
    if (SocketHandle::IsPendingError(result)) {
      // Back to the front, with its pos, so the rest of this frame goes out before later ones.
      sendQueue_.push_front(std::move(buffer));
    } else {
      OnError(result);
    }
    return;
  }
}

int SocketItem::TrySend(SocketBuffer& buffer) {
  while (buffer.pos < buffer.size()) {
    // MSG_NOSIGNAL: a peer that has gone gives EPIPE instead of ending the process.
    const ssize_t sent = ::send(handle_.fd(), buffer.data.data() + buffer.pos,
                                static_cast<std::size_t>(buffer.size() - buffer.pos), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0) {
      const int error = SocketHandle::LastError();
      if (error < 0) {
        return error;
      }
      continue;
    }
    buffer.pos += static_cast<int>(sent);
  }
  return 0;
}

}  // namespace netmsg
