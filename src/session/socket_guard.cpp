/*
 * Connects the process to itself over loopback TCP, so that a byte sent at one end ends a select
 * waiting on the other. Init builds the pair, Push writes to it, and Pump empties it so that the
 * next select can wait again. Both handles are empty until Init succeeds, and Push and Pump then
 * do nothing.
 */
#include "session/socket_guard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>

#include <cerrno>

namespace netmsg {

int SocketGuard::Init() {
  Clear();
  SocketHandle listener(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!listener.valid()) {
    return SocketHandle::LastError();
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel choose a free port; getsockname writes the choice back into address,
  // which the connect below uses.
  address.sin_port = 0;
  socklen_t size = sizeof(address);
  if (::bind(listener.fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) < 0 ||
      ::getsockname(listener.fd(), reinterpret_cast<sockaddr*>(&address), &size) < 0 ||
      ::listen(listener.fd(), 2) < 0) {
    return SocketHandle::LastError();
  }
  SocketHandle writer(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!writer.valid()) {
    return SocketHandle::LastError();
  }
  // One thread can connect before it accepts, because the kernel completes the handshake for a
  // listening socket.
  if (::connect(writer.fd(), reinterpret_cast<sockaddr*>(&address), sizeof(address)) < 0) {
    return SocketHandle::LastError();
  }
  SocketHandle reader(::accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC));
  if (!reader.valid()) {
    return SocketHandle::LastError();
  }
  // The worker watches the reading end in a descriptor set, which has room for descriptors below FD_SETSIZE only.
  if (reader.fd() >= FD_SETSIZE) {
    return -EMFILE;
  }
  if (const int error = reader.EnableNonblock(); error < 0) {
    return error;
  }
  if (const int error = writer.EnableNonblock(); error < 0) {
    return error;
  }
  // The members are set only after every step has succeeded, so an early return closes the local
  // handles and leaves the guard empty.
  reader_ = std::move(reader);
  writer_ = std::move(writer);
  return 0;
}

void SocketGuard::Push() const {
  if (writer_.valid()) {
    const char wake = 'A';
    // A full pipe already wakes the worker; a lost byte does no harm.
    (void)::send(writer_.fd(), &wake, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  }
}

void SocketGuard::Pump() const {
  char discard[100];
  while (reader_.valid() && ::recv(reader_.fd(), discard, sizeof(discard), MSG_DONTWAIT) > 0) {
  }
}

void SocketGuard::Clear() {
  reader_.Clear();
  writer_.Clear();
}

}  // namespace netmsg
