// One connection attempt to one server address and, once connected, the live session: framing, ciphers, slots.
#pragma once

#include "session/addr_info.h"
#include "session/frame_reader.h"
#include "session/frame_writer.h"
#include "session/socket_event.h"

namespace netmsg {

class SessionManager;
class SocketItem;
struct SocketBuffer;

// Runs on the session worker. Destroyed only where no call of the item is in progress, except from inside the
// manager's callbacks, after which the item touches nothing of itself.
class SessionItem final : public ISocketEvent {
 public:
  // Keys both directions, creates the socket and starts connecting to the address.
  SessionItem(SessionManager& owner, const ADDR_INFO& address);
  ~SessionItem();
  SessionItem(const SessionItem&) = delete;
  SessionItem& operator=(const SessionItem&) = delete;

  // False when the connect failed at once; the manager then discards the item.
  bool connecting() const { return connecting_; }
  const ADDR_INFO& address() const { return address_; }

  // Frames and enciphers a buffer prepared by SessionManager::PrepareSendBuffer and hands it to the socket.
  void Send(SocketBuffer&& buffer);

  void OnConnected(SocketItem* socket, int error) override;
  void OnClosed(SocketItem* socket, int error) override;
  int OnReceived(SocketItem* socket, char* buffer, int length) override;

 private:
  // Registered by receive processing on its own stack; cleared if the item is destroyed during a delivery.
  struct ReceiveGuard {
    bool alive = true;
    ReceiveGuard* next = nullptr;
  };

  SessionManager& owner_;
  ADDR_INFO address_;
  SocketItem* socket_;
  FrameWriter writer_;
  FrameReader reader_;
  ReceiveGuard* guards_ = nullptr;
  bool connecting_ = false;
};

}  // namespace netmsg
