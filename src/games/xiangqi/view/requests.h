// How the Chinese chess widgets send their requests: to the table through the network manager, or to a sink a
// test sets.
#pragma once

#include "games/common/request_sink.h"

namespace CCHESS {

using games::RequestSink;

// An empty sink sends to the table again.
inline void SetRequestSink(RequestSink sink) {
  games::SetTableRequestSink(std::move(sink));
}
inline void SendRequest(const trivem::MessageWithOpcode& record) {
  games::SendTableRequest(record);
}

}  // namespace CCHESS
