// The one typed way to listen to a server message: decode the body into its record and call only when that worked.
#pragma once

#include <functional>
#include <utility>

#include "services/net_manage_interface.h"
#include "session/session_event_buffer.h"
#include "wire/message.h"

namespace services {

// Wraps a record handler as a listener of the record's opcode.
template <class M>
INetManage::Listener DecodingListener(std::function<void(M&)> handler) {
  return [handler = std::move(handler)](int, int, long long a, long long) {
    const auto* event = reinterpret_cast<const netmsg::SessionEventBuffer*>(a);
    if (event == nullptr) {
      return;
    }
    M record;
    if (trivem::Decode(record, event->data.data(), event->size())) {
      handler(record);
    }
  };
}

// Listen<MSG_X>(host, handler) on a given manager; returns the listener id.
template <class M>
int Listen(INetManage& manager, Tavik::EventDispatcher::WeakHost* host, std::function<void(M&)> handler,
           int priority = 0) {
  return manager.AddListener(static_cast<int>(M::kOpcode), DecodingListener<M>(std::move(handler)), host, priority);
}

// Listen<MSG_X>(host, handler) on the process's network manager.
template <class M>
int Listen(Tavik::EventDispatcher::WeakHost* host, std::function<void(M&)> handler, int priority = 0) {
  return Listen<M>(*INetManage::shareNetMgr(), host, std::move(handler), priority);
}

}  // namespace services
