/*
 * Closes an owned descriptor and turns errno into negative results, so that ECONNREFUSED (111)
 * becomes -111.
 */
#include "session/socket_handle.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace netmsg {

void SocketHandle::Clear() {
  if (fd_ >= 0) {
    ::close(fd_);
    // With -1 stored, a second Clear cannot close a number the system has since reused.
    fd_ = -1;
  }
}

int SocketHandle::EnableNonblock() const {
  const int flags = ::fcntl(fd_, F_GETFL, 0);
  if (flags < 0 || ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) < 0) {
    return LastError();
  }
  return 0;
}

int SocketHandle::LastError() {
  const int error = errno;
  return error > 0 ? -error : error;
}

bool SocketHandle::IsPendingError(int error) {
  return error == -EAGAIN || error == -EINTR || error == -EINPROGRESS;
}

}  // namespace netmsg
