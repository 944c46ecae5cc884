#include "session/session_item.h"

#include "session/my_log.h"
#include "session/session_manager.h"
#include "session/socket_item.h"
#include "session/socket_thread.h"

namespace netmsg {

SessionItem::SessionItem(SessionManager& owner, const ADDR_INFO& address)
    : owner_(owner),
      address_(address),
      socket_(owner.socketThread().CreateSocket(this)),
      writer_(owner.linkKey()),
      reader_(owner.linkKey()) {
  const int error = socket_->Connect(address_);
  connecting_ = error == 0;
  if (connecting_) {
    MyLog("NET", "connect to %s...", address_.toString().c_str());
  } else {
    MyLog("NET", "connect to %s failed with error %d", address_.toString().c_str(), error);
  }
}

SessionItem::~SessionItem() {
  socket_->SetSink(nullptr);
  owner_.socketThread().DeleteSocket(socket_);
  for (ReceiveGuard* guard = guards_; guard != nullptr; guard = guard->next) {
    guard->alive = false;
  }
}

void SessionItem::Send(SocketBuffer&& buffer) {
  if (writer_.Write(buffer)) {
    socket_->Send(std::move(buffer));
  }
}

void SessionItem::OnConnected(SocketItem* socket, int error) {
  if (error == 0) {
    MyLog("NET", "connected to %s", address_.toString().c_str());
  } else {
    MyLog("NET", "connect to %s failed with error %d", address_.toString().c_str(), error);
  }
  owner_.OnSessionConnected(this, error);
}

void SessionItem::OnClosed(SocketItem* socket, int error) {
  MyLog("NET", "closed of %s", address_.toString().c_str());
  owner_.OnSessionDisconnected(this, error);
}

int SessionItem::OnReceived(SocketItem* socket, char* buffer, int length) {
  ReceiveGuard guard;
  guard.next = guards_;
  guards_ = &guard;
  const int keep = reader_.Receive(buffer, length, [this, &guard](const PROCPATH& path, char* body, int size) {
    owner_.OnSessionReceived(this, path, body, size);
    return guard.alive;
  });
  if (!guard.alive) {
    return 0;
  }
  guards_ = guard.next;
  return keep;
}

}  // namespace netmsg
