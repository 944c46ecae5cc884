// One owned socket descriptor, closed when the handle goes, and the error conventions of the socket layer.
#pragma once

#include <utility>

namespace netmsg {

class SocketHandle {
 public:
  SocketHandle() = default;
  explicit SocketHandle(int fd) : fd_(fd) {}
  ~SocketHandle() { Clear(); }

  SocketHandle(SocketHandle&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  SocketHandle& operator=(SocketHandle&& other) noexcept {
    if (this != &other) {
      Clear();
      fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
  }
  SocketHandle(const SocketHandle&) = delete;
  SocketHandle& operator=(const SocketHandle&) = delete;

  int fd() const { return fd_; }
  bool valid() const { return fd_ >= 0; }

  // Closes the descriptor; the handle holds none afterwards.
  void Clear();
  // Sets O_NONBLOCK; 0 or the negated errno.
  int EnableNonblock() const;

  // The negated errno of the last failed call (errno itself when it is 0 or negative).
  static int LastError();
  // EAGAIN, EINTR and EINPROGRESS mean "try again later", not a failure.
  static bool IsPendingError(int error);

 private:
  int fd_ = -1;
};

}  // namespace netmsg
