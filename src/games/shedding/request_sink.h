// Where the local seat of a shedding table sends its requests: the table link, unless a test listens in its place.
#pragma once

#include "games/common/request_sink.h"

namespace shedding {

using games::RequestSink;

// Null sends to the table link again.
inline void SetRequestSink(RequestSink sink) {
  games::SetTableRequestSink(std::move(sink));
}
inline void SendRequest(const trivem::MessageWithOpcode& record) {
  games::SendTableRequest(record);
}

}  // namespace shedding
