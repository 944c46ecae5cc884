// What a socket reports to its owner: the outcome of connecting, closure and received bytes.
#pragma once

namespace netmsg {

class SocketItem;

class ISocketEvent {
 public:
  // error 0 when connected, else the negated errno of the failed connect.
  virtual void OnConnected(SocketItem* socket, int error) = 0;
  virtual void OnClosed(SocketItem* socket, int error) = 0;
  // buffer holds every valid byte received and not yet consumed; returns how many of its last bytes to keep.
  virtual int OnReceived(SocketItem* socket, char* buffer, int length) = 0;

 protected:
  ~ISocketEvent() = default;
};

}  // namespace netmsg
