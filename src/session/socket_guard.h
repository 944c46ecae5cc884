// A loopback connection of the socket thread's own: a byte written on one end makes the waiting worker return.
#pragma once

#include "session/socket_handle.h"

namespace netmsg {

class SocketGuard {
 public:
  // Connects a fresh pair through a listening socket on 127.0.0.1 that lives only for the call; both ends are
  // non-blocking. 0, or the negative result of the first step that failed.
  int Init();
  // Writes one wake byte without blocking.
  void Push() const;
  // Reads and discards every wake byte waiting.
  void Pump() const;
  // Closes both ends.
  void Clear();

  int reader() const { return reader_.fd(); }

 private:
  SocketHandle reader_;
  SocketHandle writer_;
};

}  // namespace netmsg
